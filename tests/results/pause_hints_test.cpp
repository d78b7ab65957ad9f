// The hints a level may hold: the panel that stops play until it is tapped
// (brought in by the spot where it is needed), and the blinking double-jump
// sign.
#include <gtest/gtest.h>

#include "controls/controls_world.hpp"
#include "results/hint_double_jump.hpp"
#include "results/hint_panel.hpp"

namespace hopland::test {
namespace {

TEST(HintPanel, StopsPlayUntilTappedThenFliesOff) {
  ControlsWorld w;
  w.start({place("Walker", 900, kGroundTop),
           place("HintPanel", 0, 0, 0, 0, {{"text", "HOLD B TO RUN"}})});
  auto* hint = dynamic_cast<HintPanel*>(w.first("HintPanel"));
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text, "HOLD B TO RUN");
  const View& v = w.room().view;
  EXPECT_DOUBLE_EQ(hint->x, v.x + v.w / 2);
  EXPECT_DOUBLE_EQ(hint->y, v.y - v.h);
  w.frames(2);
  Instance& walker = test::existing(w.first("Walker"));
  EXPECT_FALSE(walker.active());
  EXPECT_FALSE(w.player()) << "the player is switched off as well";
  EXPECT_EQ(w.count("FrameSkipGovernor"), 0) << "a stand-still is no slow frame";
  // The play field stays in sight behind the panel: still pictures of the
  // walker and the player.
  int copies_at_walker = 0, copies_at_player = 0;
  for (Instance* d : w.room().all_of_type(*w.room().game().types().find("Dummy"))) {
    copies_at_walker += d->x == walker.x;
    copies_at_player += d->x == kStartX;
  }
  EXPECT_EQ(copies_at_walker, 1);
  EXPECT_EQ(copies_at_player, 1);
  w.frames(100);
  EXPECT_DOUBLE_EQ(hint->y, hint->target_y());
  EXPECT_GE(hint->box().top, v.y) << "wholly in sight";
  EXPECT_LT(hint->box().bottom, v.y + v.h / 2) << "in the upper half, over the play";
  const double x = walker.x;

  w.tap_object(*hint);
  EXPECT_EQ(hint->close, 1);
  EXPECT_EQ(hint->activate, 1);
  EXPECT_TRUE(walker.active());
  EXPECT_EQ(w.count("FrameSkipGovernor"), 1) << "the governor is back, and only one";
  EXPECT_EQ(w.count("Dummy"), 0) << "the still pictures go with the pause";
  w.frames(5);
  EXPECT_GT(walker.x, x);
  w.frames(80);
  EXPECT_EQ(w.count("HintPanel"), 0);
}

// Without a touch screen: a key or a pad button taps it away.
class HintPanelKeys : public ::testing::TestWithParam<int> {};

TEST_P(HintPanelKeys, AKeyOrPadButtonClosesIt) {
  ControlsWorld w;
  w.start({place("HintPanel", 0, 0, 0, 0, {{"text", "JUMP TWICE"}})});
  w.frames(60);
  auto* hint = dynamic_cast<HintPanel*>(w.first("HintPanel"));
  ASSERT_NE(hint, nullptr);
  w.key(Key::Left, true);  // the arrows the player runs with do not
  w.frames(2);
  w.key(Key::Left, false);
  EXPECT_EQ(hint->close, 0);
  const int which = GetParam();
  if (which < 0) {
    w.input().pad_connect(0, true);
    w.input().pad_button(0, kPadA, true);
  } else {
    w.key(static_cast<Key>(which), true);
  }
  w.frames(1);
  EXPECT_EQ(hint->close, 1);
  EXPECT_NE(w.player(), nullptr) << "play goes on";
}

INSTANTIATE_TEST_SUITE_P(Keys, HintPanelKeys,
                         ::testing::Values(static_cast<int>(Key::Enter),
                                           static_cast<int>(Key::Space),
                                           static_cast<int>(Key::Escape),
                                           static_cast<int>(Key::Back), -1));

TEST(HintPanel, SmallOneGoesWholeToo) {
  ControlsWorld w;
  w.start({place("HintPanel", 0, 0, 0, 0, {{"text", "JUMP TWICE"}})}, 640, 360);
  w.frames(80);
  w.tap_object(test::existing(w.first("HintPanel")));
  w.frames(150);
  EXPECT_EQ(w.count("HintPanel"), 0);
}

// On a phone held sideways (a small view, the player's feet low in it) the
// panel fills as much of the width as leaves the player in sight under it
// (at most the top of the figure behind the panel's lower edge),
// and a tap anywhere sends it off, but not a tap the moment it comes in.
TEST(HintPanel, OnAPhoneItLeavesThePlayerInSightAndATapAnywhereSendsItOff) {
  ControlsWorld w;
  w.start({}, 640, 288);
  View& v = w.room().view;
  Player* player = w.player();
  ASSERT_NE(player, nullptr);
  v.x = player->x - v.w / 2;
  v.y = player->y - v.h * 0.72;  // where a phone's view has the feet
  auto& hint = dynamic_cast<HintPanel&>(w.room().create("HintPanel", 0, 0));
  w.frames(1);
  w.input().pointer_event(3, 40, 270, true, false);
  w.frames(1);
  w.input().pointer_event(3, 40, 270, false, true);
  w.frames(60);
  EXPECT_EQ(hint.close, 0) << "a tap as it came in did not count";
  const Box figure = player->box();
  EXPECT_LT(hint.box().bottom, (figure.top + figure.bottom) / 2) << "the player in sight below it";
  EXPECT_GE(hint.box().top, v.y);
  EXPECT_GT(hint.box().right - hint.box().left, v.w / 2) << "more than half the width";

  w.input().pointer_event(3, 40, 270, true, false);  // far from the panel
  w.frames(1);
  EXPECT_EQ(hint.close, 1);
}

TEST(HintSpot, BringsItsHintWhenThePlayerReachesIt) {
  ControlsWorld w;
  w.start({place("HintSpot", kStartX + 100, kGroundTop, 0, 0, {{"text", "JUMP ON THE SPRING"}})});
  w.frames(30);
  EXPECT_EQ(w.count("HintPanel"), 0) << "not before the player is there";
  w.key(Key::Right, true);
  for (int i = 0; i < 120 && w.count("HintPanel") == 0; ++i) w.frames(1);
  auto* hint = dynamic_cast<HintPanel*>(w.first("HintPanel"));
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text, "JUMP ON THE SPRING");
  EXPECT_GE(w.player()->x, kStartX + 100);
  EXPECT_EQ(w.count("HintSpot"), 0) << "once";
}

TEST(DoubleJumpHint, BlinksEveryHundredFrames) {
  ControlsWorld w;
  w.start({place("DoubleJumpHint", 500, 400)});
  Instance& hint = test::existing(w.first("DoubleJumpHint"));
  EXPECT_DOUBLE_EQ(hint.alpha, 1);
  double lowest = 1, highest = 0;
  for (int cycle = 0; cycle < 3; ++cycle) {
    w.frames(50);
    EXPECT_NEAR(hint.alpha, 0, 1e-9) << "cycle " << cycle;
    w.frames(50);
    EXPECT_NEAR(hint.alpha, 1, 1e-9) << "cycle " << cycle;
  }
  for (int i = 0; i < 300; ++i) {
    w.frames(1);
    lowest = std::min(lowest, hint.alpha);
    highest = std::max(highest, hint.alpha);
  }
  EXPECT_GE(lowest, 0);
  EXPECT_LE(highest, 1);
}

}  // namespace
}  // namespace hopland::test
