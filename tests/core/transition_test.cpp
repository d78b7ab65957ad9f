#include "core/transition.hpp"

#include <gtest/gtest.h>

#include "core/fade_in.hpp"
#include "core/fade_out.hpp"
#include "shell_test_support.hpp"

namespace hopland {
namespace {

using test::ShellGame;

// Frames until the room is rebuilt, which drops its transitions (or -1).
int frames_until_room_changes(ShellGame& g, int limit = 200) {
  for (int n = 1; n <= limit; ++n) {
    g.frames(1);
    if (g.room().count(Kind::Transition) == 0) return n;
  }
  return -1;
}

class TransitionTest : public ::testing::Test {
 protected:
  ShellGame g;
  void SetUp() override { g.rooms_from("plain.tmj", {"MenuRoom", "ShopRoom", "Level1"}); }
};

TEST_F(TransitionTest, ChangesRoomOnThe24thFrameAt60) {
  ASSERT_TRUE(g.game().start_room("MenuRoom"));
  g.room().create<Transition>(0, 0).rm = "ShopRoom";
  EXPECT_EQ(frames_until_room_changes(g), 24);
  EXPECT_EQ(g.room().name(), "ShopRoom");
  EXPECT_EQ(g.room().count(Kind::Transition), 0);
}

TEST_F(TransitionTest, TakesHalfAsManyFramesIn30FrameRoom) {
  g.start(test::named_layout("Slow", 640, 360, {}, 30));
  Transition& t = g.room().create<Transition>(0, 0);
  t.rm = "MenuRoom";
  EXPECT_DOUBLE_EQ(t.fade, 0.1);
  EXPECT_EQ(frames_until_room_changes(g), 13);
}

TEST_F(TransitionTest, ToTheSameRoomRestartsIt) {
  ASSERT_TRUE(g.game().start_room("Level1"));
  g.room().create<FadeOut>(0, 0);  // something the layout does not place
  g.room().create<Transition>(0, 0).rm = "Level1";
  EXPECT_EQ(frames_until_room_changes(g), 24);
  EXPECT_EQ(g.room().name(), "Level1");
  EXPECT_EQ(g.room().count(Kind::Transition), 0);
  EXPECT_EQ(g.room().everything().size(), 1u);  // the layout's own title only
}

TEST_F(TransitionTest, TwoInOneFrameBothFadeAndTheFirstChoosesTheRoom) {
  ASSERT_TRUE(g.game().start_room("MenuRoom"));
  Transition& first = g.room().create<Transition>(0, 0);
  first.rm = "ShopRoom";
  Transition& second = g.room().create<Transition>(0, 0);
  second.rm = "Level1";
  g.frames(10);
  EXPECT_DOUBLE_EQ(first.alpha, second.alpha);
  EXPECT_EQ(frames_until_room_changes(g), 14);
  EXPECT_EQ(g.room().name(), "ShopRoom");
}

TEST_F(TransitionTest, DrawsBlackOverTheWholeRoomInFrontOfEverything) {
  g.start(test::named_layout("Big", 2000, 1000, {test::place("RoomTitle", 10, 10)}));
  Transition& t = g.room().create<Transition>(0, 0);
  t.rm = "MenuRoom";
  g.frames(1);
  const auto& cmds = g.game().frame().room;
  ASSERT_FALSE(cmds.empty());
  const auto* cover = std::get_if<DrawRectCmd>(&cmds.back());
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->color, kBlack);
  EXPECT_DOUBLE_EQ(cover->alpha, 0.05);
  EXPECT_EQ(cover->box.right, 2000);
  EXPECT_EQ(cover->box.bottom, 1000);
}

// The menu's camera starts a view above the room: the sky it shows there
// fades in with the rest.
TEST(FadeIn, CoversWhatTheViewShowsAboveTheRoom) {
  ShellGame g;
  g.start(test::named_layout("Room", 640, 360, {}));
  g.room().view.y = -360;
  g.room().create<FadeIn>(0, 0);
  g.frames(1);
  const auto* cover = std::get_if<DrawRectCmd>(&g.game().frame().room.back());
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->box.top, -360);
  EXPECT_EQ(cover->box.bottom, 360);
  EXPECT_EQ(cover->box.right, 640);
}

struct FadeRow {
  int speed;
  int frames_to_clear;
};

class FadeInLength : public ::testing::TestWithParam<FadeRow> {};

// A fade lasts about as long in seconds at either room speed.
TEST_P(FadeInLength, ClearsAndRemovesItself) {
  ShellGame g;
  g.start(test::named_layout("Room", 640, 360, {}, GetParam().speed));
  g.room().create<FadeIn>(0, 0);
  int n = 0;
  while (g.room().first_of<FadeIn>() && n < 100) {
    g.frames(1);
    ++n;
  }
  EXPECT_EQ(n, GetParam().frames_to_clear);
}

// Ten steps of 0.1 from 1 leave a trace above 0 in double arithmetic, so at
// 30 frames per second the eleventh step clears it.
INSTANTIATE_TEST_SUITE_P(Fades, FadeInLength, ::testing::Values(FadeRow{60, 20}, FadeRow{30, 11}));

// Placed by a layout, in front of a title laid out after it in the same layer.
TEST(FadeOut, DarkensToTwoAndStaysCoveringTwoViewsFromTheViewCorner) {
  ShellGame g;
  g.start(test::named_layout("Room", 2000, 1000,
                             {test::place("FadeOut", 0, 0), test::place("RoomTitle", 400, 300)}));
  g.room().view.x = 300;
  g.room().view.y = 200;
  FadeOut& f = test::existing(g.room().first_of<FadeOut>());
  g.frames(100);
  EXPECT_DOUBLE_EQ(f.alpha, 2);
  ASSERT_TRUE(g.room().first_of<FadeOut>());
  const auto* cover = std::get_if<DrawRectCmd>(&g.game().frame().room.back());
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->box.left, 300);
  EXPECT_EQ(cover->box.top, 200);
  EXPECT_EQ(cover->box.right, 300 + 640);
  EXPECT_EQ(cover->box.bottom, 200 + 2 * 360);
  EXPECT_DOUBLE_EQ(cover->alpha, 1);  // opaque, never "more than opaque"
}

}  // namespace
}  // namespace hopland
