// The consent question: when it is asked, the two choices and what they
// write, the frozen room under it, and the way it leaves.
#include <gtest/gtest.h>

#include <variant>

#include "frontend/consent_dialog.hpp"
#include "frontend/menu_title.hpp"
#include "menu_room_world.hpp"

namespace hopland {
namespace {

using test::MenuRoomWorld;
using test::place;

ConsentDialog* dialog(MenuRoomWorld& w) { return w.room().first_of<ConsentDialog>(); }

// A menu room as the layouts place it: the level controller and a title.
Room& start_menu(MenuRoomWorld& w, const std::string& name = "MenuRoom") {
  return w.start(name, {place("Title", 480, 120), place("LevelControl", 0, 0)});
}

// Runs until the dialog has slid onto the middle of the room.
void settle(MenuRoomWorld& w) { w.frames(400); }

// The pointer held at room height y, in the middle of the room: pointers
// are in screen units, and the menu's camera froze where the title had
// brought it.
void hold(MenuRoomWorld& w, double room_y, double room_x = 480) {
  w.pointer(room_x - w.room().view.x, room_y - w.room().view.y, true, false);
}
void let_go(MenuRoomWorld& w, double room_y, double room_x = 480) {
  w.pointer(room_x - w.room().view.x, room_y - w.room().view.y, false, true);
}

TEST(ConsentChoiceBands, EachLayoutsBandsWithExclusiveBounds) {
  using C = ConsentDialog::Choice;
  struct Case {
    bool landscape;
    double dx, dy;
    C expected;
  };
  const Case cases[] = {
      {true, 0, 145, C::Refuse},      {true, 0, 185, C::Give},   {true, 109.9, 121, C::Refuse},
      {true, -109.9, 199.9, C::Give}, {true, 110, 145, C::None}, {true, 0, 120, C::None},
      {true, 0, 170, C::None},        {true, 0, 200, C::None},   {true, 0, 100, C::None},
      {false, 0, 225, C::Refuse},     {false, 0, 265, C::Give},  {false, 169, 201, C::Refuse},
      {false, -170, 225, C::None},    {false, 0, 250, C::None},  {false, 0, 280, C::None},
      {false, 0, 185, C::None},       {false, 0, -225, C::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ConsentDialog::choice_at(c.landscape, c.dx, c.dy), c.expected)
        << (c.landscape ? "landscape " : "portrait ") << c.dx << "," << c.dy;
}

TEST(ConsentDialog, FreshSaveInTheMainMenuAsksAfterThirtyFrames) {
  MenuRoomWorld w;
  start_menu(w);
  w.frames(29);
  EXPECT_EQ(dialog(w), nullptr);
  w.frames(1);
  ConsentDialog* d = dialog(w);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->landscape, 1);
  EXPECT_DOUBLE_EQ(d->x, 480);
  EXPECT_DOUBLE_EQ(d->target_y, 270);
  // it starts with its centre half its height above the room and comes down
  EXPECT_LT(d->y, 0);
  EXPECT_GT(d->y, -ConsentDialog::kLandscapeHeight / 2);
  settle(w);
  EXPECT_DOUBLE_EQ(d->y, 270);
  EXPECT_DOUBLE_EQ(d->overlay, 0.75);
  EXPECT_EQ(w.gdpr(), -1) << "nothing is written until the player chooses";
}

TEST(ConsentDialog, AnsweredBeforeItRemovesItselfAtOnce) {
  for (const std::string room : {"MenuRoom", "SettingsRoom"}) {
    MenuRoomWorld w;
    w.set_gdpr(1);
    start_menu(w, room);
    w.frames(31);
    EXPECT_EQ(dialog(w), nullptr) << room;
    EXPECT_TRUE(w.room().first_of<Title>()->active()) << room << ": nothing was frozen";
  }
}

TEST(ConsentDialog, OtherRoomsAreNeverAsked) {
  MenuRoomWorld w;
  start_menu(w, "ShopRoom");
  w.frames(60);
  EXPECT_EQ(dialog(w), nullptr);
}

TEST(ConsentDialog, RoomFreezesUnderTheDialogAndGoesOnAfterTheChoice) {
  MenuRoomWorld w;
  start_menu(w);
  w.frames(30);
  Title* title = w.room().first_of<Title>();
  ASSERT_NE(title, nullptr);
  // the frame the dialog opens it keeps the screen; from the next one on the
  // room stands still
  w.frames(1);
  EXPECT_FALSE(title->active());
  EXPECT_TRUE(dialog(w)->frozen());
  const double view_y = w.room().view.y;
  w.frames(20);
  EXPECT_DOUBLE_EQ(w.room().view.y, view_y) << "the camera froze with the title";

  settle(w);
  ConsentDialog* d = dialog(w);
  hold(w, 270 + 145);  // refuse
  EXPECT_EQ(d->chosen, 1);
  EXPECT_EQ(d->fading_out, 1);
  EXPECT_DOUBLE_EQ(d->target_y, -ConsentDialog::kLandscapeHeight);
  let_go(w, 270 + 145);

  int frames = 0;
  while (d->released == 0 && frames < 200) {
    EXPECT_FALSE(title->active());
    w.frames(1);
    ++frames;
  }
  ASSERT_EQ(d->released, 1);
  EXPECT_LE(d->y, -ConsentDialog::kLandscapeHeight / 2);
  EXPECT_TRUE(title->active());
  // removed two frames after the room was let go
  w.frames(1);
  EXPECT_NE(dialog(w), nullptr);
  w.frames(1);
  EXPECT_EQ(dialog(w), nullptr);
}

struct AnswerCase {
  double dy;
  double gdpr;
};

class ConsentAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ConsentAnswer, WritesTheChoiceAndTellsTheAdvertisingService) {
  MenuRoomWorld w;
  start_menu(w);
  w.frames(30);
  settle(w);
  hold(w, 270 + GetParam().dy);
  EXPECT_EQ(w.gdpr(), GetParam().gdpr);
  EXPECT_EQ(w.ads->calls, std::vector<std::string>{
                              "SetConsent " + std::to_string(static_cast<int>(GetParam().gdpr))});
}

INSTANTIATE_TEST_SUITE_P(BothChoices, ConsentAnswer,
                         ::testing::Values(AnswerCase{145, 0}, AnswerCase{185, 1}));

// The keyboard and a pad answer too: the first key only shows the
// highlight on the upper answer, an arrow moves it, Enter or pad A answers.
struct KeyAnswerCase {
  const char* name;
  std::vector<Key> keys;  // after the first arrow that shows the highlight
  bool pad;
  double gdpr;
};

class ConsentKeys : public ::testing::TestWithParam<KeyAnswerCase> {};

TEST_P(ConsentKeys, AnswerWithTheHighlightedChoice) {
  const KeyAnswerCase& c = GetParam();
  MenuRoomWorld w;
  start_menu(w);
  w.frames(30);
  settle(w);
  w.press(Key::Enter);
  EXPECT_EQ(w.gdpr(), -1) << "the first key only shows the highlight";
  EXPECT_EQ(dialog(w)->focus, ConsentDialog::kFocusRefuse);
  for (Key k : c.keys) w.press(k);
  if (c.pad) {
    w.input().pad_connect(0, true);
    w.input().pad_button(0, kPadA, true);
    w.frames(1);
    w.input().pad_button(0, kPadA, false);
    w.frames(1);
  } else {
    w.press(Key::Enter);
  }
  EXPECT_EQ(w.gdpr(), c.gdpr);
  EXPECT_EQ(w.ads->calls,
            std::vector<std::string>{"SetConsent " + std::to_string(static_cast<int>(c.gdpr))});
}

INSTANTIATE_TEST_SUITE_P(
    KeysAndPads, ConsentKeys,
    ::testing::Values(KeyAnswerCase{"enter_refuses", {}, false, 0},
                      KeyAnswerCase{"down_then_enter_gives", {Key::Down}, false, 1},
                      KeyAnswerCase{"down_up_enter_refuses", {Key::Down, Key::Up}, false, 0},
                      KeyAnswerCase{"down_then_pad_a_gives", {Key::Down}, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConsentDialog, PressOutsideTheBandsDoesNothing) {
  MenuRoomWorld w;
  start_menu(w);
  w.frames(30);
  settle(w);
  for (auto [x, y] : {std::pair{480.0, 270.0}, {480 + 120.0, 270 + 145.0}, {480.0, 270 + 100.0}}) {
    hold(w, y, x);
    let_go(w, y, x);
  }
  EXPECT_EQ(dialog(w)->chosen, 0);
  EXPECT_EQ(w.gdpr(), -1);
}

TEST(ConsentDialog, PressWhileSlidingInCountsWhereTheDialogIsNow) {
  MenuRoomWorld w;
  start_menu(w);
  w.frames(40);
  ConsentDialog* d = dialog(w);
  ASSERT_LT(d->y, 200) << "still on its way down";
  // where the consent band stands now; in the settled place this is above
  // the dialog's middle and would choose nothing
  const double y_now = d->y;
  hold(w, y_now + 185);
  EXPECT_EQ(w.gdpr(), 1);
}

TEST(ConsentDialog, HeldPointerSweepingBothBandsChoosesOnce) {
  MenuRoomWorld w;
  start_menu(w);
  w.frames(30);
  // the finger is down before the dialog arrives; the dialog slides under it
  for (int i = 0; i < 200; ++i) hold(w, 270 + 150);
  EXPECT_EQ(w.ads->calls.size(), 1u);
  const double first = w.gdpr();
  for (double dy = 120; dy < 200; dy += 5) hold(w, 270 + dy);
  EXPECT_EQ(w.ads->calls.size(), 1u);
  EXPECT_EQ(w.gdpr(), first);
}

TEST(ConsentDialog, PortraitLayoutInARoomTallerThanWide) {
  MenuRoomWorld w;
  w.start("SettingsRoom", {place("LevelControl", 0, 0)}, 540, 960);
  w.frames(30);
  ConsentDialog* d = dialog(w);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->landscape, 0);
  EXPECT_DOUBLE_EQ(d->target_y, 480);
  settle(w);
  hold(w, 480 + 265, 270);
  EXPECT_EQ(w.gdpr(), 1);
}

TEST(ConsentDialog, SettingsButtonForgetsTheAnswerAndAsksAtOnce) {
  MenuRoomWorld w;
  w.set_gdpr(1);
  w.start("SettingsRoom", {place("LevelControl", 0, 0), place("Settings", 100, 100)});
  w.frames(60);
  EXPECT_EQ(dialog(w), nullptr);
  w.tap(100, 100);
  EXPECT_EQ(w.gdpr(), -1);
  ASSERT_NE(dialog(w), nullptr);
  settle(w);
  hold(w, 270 + 145);
  EXPECT_EQ(w.gdpr(), 0);
}

TEST(ConsentDialog, AnswerPreparesAdsOnlyAtTheNextMenuEntry) {
  MenuRoomWorld w;
  w.start("MenuRoom", {place("MenuStartup", 0, 0), place("LevelControl", 0, 0)});
  w.frames(30);
  settle(w);
  EXPECT_TRUE(w.ads->calls.empty()) << "nothing is called before consent";
  hold(w, 270 + 185);
  let_go(w, 270 + 185);
  w.frames(60);
  EXPECT_EQ(w.ads->calls, std::vector<std::string>{"SetConsent 1"});
  w.ads->calls.clear();
  // entering the menu again
  w.start("MenuRoom", {place("MenuStartup", 0, 0), place("LevelControl", 0, 0)});
  w.frames(1);
  ASSERT_FALSE(w.ads->calls.empty());
  EXPECT_EQ(w.ads->calls.front().rfind("SetTestDevices", 0), 0u);
  EXPECT_EQ(w.ads->calls.at(1), "SetConsent 1");
  w.frames(60);
  EXPECT_EQ(dialog(w), nullptr) << "answered: not asked again";
}

TEST(ConsentDialog, DrawsTheKeptScreenThenTheCoverThenItsPicture) {
  MenuRoomWorld w;
  start_menu(w);
  w.frames(30);
  const auto& first = w.t().game().frame().screen;
  EXPECT_TRUE(std::any_of(first.begin(), first.end(),
                          [](const DrawCmd& c) { return std::holds_alternative<CaptureCmd>(c); }));
  w.frames(10);
  const auto& later = w.t().game().frame().screen;
  auto at = [&](auto pred) {
    for (std::size_t i = 0; i < later.size(); ++i)
      if (pred(later[i])) return static_cast<int>(i);
    return -1;
  };
  const int picture =
      at([](const DrawCmd& c) { return std::holds_alternative<DrawCaptureCmd>(c); });
  const int cover = at([](const DrawCmd& c) {
    const auto* r = std::get_if<DrawRectCmd>(&c);
    return r && r->color == kBlack && r->box.right >= 960 && r->box.bottom >= 540;
  });
  ASSERT_GE(picture, 0);
  ASSERT_GE(cover, 0);
  EXPECT_LT(picture, cover);
  EXPECT_NEAR(std::get<DrawRectCmd>(later[cover]).alpha, 11 * 0.025, 1e-9);
  // the room itself is frozen: nothing of it is drawn live any more
  EXPECT_TRUE(w.t().game().frame().room.empty());
}

}  // namespace
}  // namespace hopland
