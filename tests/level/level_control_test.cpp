// The level controller: what each mode restores at a level's start, the
// heads-up display, its fade at the level's end, the advertisement flags
// and the consent question of the menus.
#include "level/level_control.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "core/level_numbers.hpp"
#include "core/room_catalogue.hpp"
#include "core/save_keys.hpp"
#include "level/level_world.hpp"

namespace hopland::test {
namespace {

// Stands in for the consent dialog until the settings screen provides it.
class StubConsentDialog final : public Instance {};

// Handed to the LevelWorld constructor as its hook for extra types. The lookup comes first so that
// a ConsentDialog already in the registry is kept and the stub only fills a gap.
void add_consent_stand_in(TypeRegistry& t) {
  if (!t.find("ConsentDialog")) t.add<StubConsentDialog>("ConsentDialog");
}

// One world serves the whole test, and game_state() is reached from outside it. What a test writes
// there before start() is what the controller finds when it is created, so the tests can tell
// restored values from kept ones.
class Control : public ::testing::Test {
 protected:
  Control() : world(add_consent_stand_in) {}
  // The controller is the only thing placed, so the texts and flags the tests read can be put down
  // to it. The reference belongs to the room just started; a test that starts another room takes a
  // new one.
  LevelControl& start(const std::string& room) {
    world.start({place("LevelControl", 0, 0)}, room);
    return *world.room().first_of<LevelControl>();
  }
  // The display's texts, in view coordinates (it is drawn in the room at the view).
  std::vector<DrawTextCmd> hud() {
    std::vector<DrawTextCmd> out;
    const Box view = world.game().frame().view;
    for (const DrawCmd& c : world.game().frame().room)
      if (const auto* t = std::get_if<DrawTextCmd>(&c)) {
        DrawTextCmd local = *t;
        local.x -= view.left;
        local.y -= view.top;
        out.push_back(local);
      }
    return out;
  }
  LevelWorld world;
};

TEST_F(Control, FreshInstallShowsHighscoreScoreAndCoinsAtZero) {
  // Values other than zero, so that the zeros in the expected texts prove a reset. Nothing is
  // saved beforehand: easy at 1 and two lives are what an empty save gives.
  game_state().score = 500;
  game_state().coins = 35;
  LevelControl& c = start("Tutorial1");
  world.frames(1);
  EXPECT_EQ(c.easy, 1);
  EXPECT_EQ(game_state().lives, 2);
  const auto texts = hud();
  ASSERT_EQ(texts.size(), 6u) << "three texts, each over its shadow";
  const double w = world.room().view.w, h = world.room().view.h;
  // the pause icon's corner: 170 units of a 1280 x 720 screen, as the screen shrinks
  const double corner = 170 * std::min({1.0, w / 1280, h / 720});
  struct Expected {
    const char* text;
    double x;
    HAlign align;
  };
  // the side texts stand beside their icons, 26 units and a gap of 6
  const Expected expected[] = {{"Score:0", w / 2, HAlign::Center},
                               {"Coins:0", w - corner - 32, HAlign::Right},
                               {"Highscore: 0", 20 + 32, HAlign::Left}};
  // Shadows sit at even places and their texts at the odd ones after them, so each text is painted
  // over its shadow. The last pass reads places 4 and 5, which the size check above guarantees.
  for (int i = 0; i < 3; ++i) {
    const DrawTextCmd& shadow = texts[static_cast<std::size_t>(2 * i)];
    const DrawTextCmd& text = texts[static_cast<std::size_t>(2 * i + 1)];
    EXPECT_EQ(text.text, expected[i].text);
    EXPECT_EQ(text.font, "font_cookies");
    EXPECT_EQ(text.x, expected[i].x);
    EXPECT_EQ(text.y, 2);
    EXPECT_EQ(text.halign, expected[i].align);
    EXPECT_EQ(text.color, kWhite);
    EXPECT_EQ(shadow.text, text.text);
    EXPECT_EQ(shadow.x, text.x + 2);
    EXPECT_EQ(shadow.y, text.y + 2);
    EXPECT_EQ(shadow.color, (Color{64, 64, 64}));
  }
}

TEST_F(Control, ClassicModeInLevel7StartsFromTheWorld2Keys) {
  world.save(save_key::easy, 0);
  world.save(save_key::world_score(2), 4300);
  world.save(save_key::world_coins(2), 85);
  // A decoy: if the controller read the first world's key for Level7, the score would come out as
  // 999.
  world.save(save_key::world_score(1), 999);
  world.save(save_key::lives, 1);
  LevelControl& c = start("Level7");
  world.frames(1);
  EXPECT_EQ(c.easy, 0);
  EXPECT_EQ(game_state().score, 4300);
  EXPECT_EQ(game_state().coins, 85);
  const auto t = c.hud_texts();
  EXPECT_EQ(t.score, "Score:4300");
  EXPECT_EQ(t.coins, "Coins:85");
  EXPECT_EQ(t.left, "Lives: 1");
}

TEST_F(Control, ClassicModeInATutorialKeepsWhatTheRunHeld) {
  world.save(save_key::easy, 0);
  // A saved score that must not be picked up here: the tutorial keeps the 1200 of the run in
  // progress.
  world.save(save_key::world_score(1), 999);
  game_state().score = 1200;
  game_state().coins = 15;
  start("Tutorial3");
  world.frames(1);
  EXPECT_EQ(game_state().score, 1200);
  EXPECT_EQ(game_state().coins, 15);
}

TEST_F(Control, SingleLevelModeStartsFromNothingAndShowsTheRoomsBestScore) {
  world.save(save_key::level_best_score(7), 8100);
  world.save(save_key::tutorial_best_score(2), 300);
  game_state().score = 700;
  EXPECT_EQ(start("Level7").best_score, 8100);
  EXPECT_EQ(game_state().score, 0);
  EXPECT_EQ(start("Tutorial2").best_score, 300);
  // The same best score as it reaches the display. Without classic mode the left text is the high
  // score, where classic mode shows the lives.
  EXPECT_EQ(start("Tutorial2").hud_texts().left, "Highscore: 300");
  EXPECT_EQ(start("MenuRoom").best_score, 0);
}

struct LivesCase {
  double stored;
  double lives;
};
class CarriedLives : public Control, public ::testing::WithParamInterface<LivesCase> {};

// The clamp works at both ends: 3 comes down to 2 and -1 up to 0. No frame is run, so the lives
// must be right as soon as the room has started.
TEST_P(CarriedLives, StoredLivesAreClampedToTwo) {
  world.save(save_key::lives, GetParam().stored);
  start("Level1");
  EXPECT_EQ(game_state().lives, GetParam().lives);
}

INSTANTIATE_TEST_SUITE_P(Control, CarriedLives,
                         ::testing::Values(LivesCase{3, 2}, LivesCase{-1, 0}, LivesCase{0, 0},
                                           LivesCase{1, 1}, LivesCase{2, 2}));

TEST_F(Control, CreationUnpauses) {
  game_state().pausa = 1;
  start("Level3");
  EXPECT_EQ(game_state().pausa, 0);
}

TEST_F(Control, DisplayVanishesIn100FramesAfterDisappearAndASecondOneChangesNothing) {
  // Entry f of the result is the display's alpha after f + 1 frames, so once[99] is the hundredth
  // frame. Each call starts the room anew and returns the whole course of the fade.
  auto fade = [&](int notices) {
    LevelControl& c = start("Level2");
    world.frames(5);
    for (int i = 0; i < notices; ++i) world.room().notify(kDisappear);
    std::vector<double> alphas;
    for (int f = 0; f < 110; ++f) {
      world.frames(1);
      // With two notices sent before the loop, this is a third one, arriving in mid-fade after 51
      // frames. A fade that restarted on a notice would differ from here on.
      if (f == 50 && notices > 1) world.room().notify(kDisappear);
      alphas.push_back(c.hud_alpha);
    }
    EXPECT_EQ(c.dissapear, 1);
    return alphas;
  };
  const auto once = fade(1);
  EXPECT_GT(once[98], 0);
  EXPECT_EQ(once[99], 0) << "gone after 100 frames";
  EXPECT_EQ(once[109], 0) << "for good";
  // Compares all 110 alphas exactly, so repeated notices may neither speed up, delay nor restart
  // the fade.
  EXPECT_EQ(fade(2), once);
  EXPECT_TRUE(hud().empty()) << "nothing drawn once gone";
}

TEST_F(Control, RoomStartClearsTheFade) {
  LevelControl& c = start("Level2");
  world.room().notify(kDisappear);
  world.frames(30);
  ASSERT_LT(c.hud_alpha, 1);
  // Called by hand on the same controller, with the fade partly done, so the recovery cannot come
  // from a new instance.
  c.room_start();
  EXPECT_EQ(c.dissapear, 0);
  world.frames(10);
  EXPECT_EQ(c.hud_alpha, 1);
}

TEST_F(Control, StartsTheRoomsFadeInOnItsFirstFrame) {
  start("Level4");
  // Guards the next check, which would also hold if the type were not registered at all.
  ASSERT_TRUE(world.game().types().find("FadeIn"));
  EXPECT_TRUE(world.all("FadeIn").empty());
  world.frames(1);
  EXPECT_EQ(world.all("FadeIn").size(), 1u);
  world.frames(1);
  EXPECT_LE(world.all("FadeIn").size(), 1u) << "only once";
}

struct AdCase {
  const char* event;
  double interstitial, video;  // the flags after the event, both starting at 0.5
};
class AdEvents : public Control, public ::testing::WithParamInterface<AdCase> {};

TEST_P(AdEvents, EachEventSetsItsFlagInAnyRoom) {
  for (const char* room : {"MenuRoom", "Level9", "ShopRoom"}) {
    start(room);
    // Set after the room has started, so nothing done at its start counts. Half is neither off nor
    // on: a flag still at 0.5 was left alone, as both are after RewardedVideoCompleted.
    game_state().interstitial_loaded = 0.5;
    game_state().video_loaded = 0.5;
    AsyncEvent e;
    e.name = GetParam().event;
    world.game().post_event(e);
    world.frames(1);
    EXPECT_EQ(game_state().interstitial_loaded, GetParam().interstitial) << room;
    EXPECT_EQ(game_state().video_loaded, GetParam().video) << room;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Control, AdEvents,
    ::testing::Values(AdCase{"InterstitialShown", 0, 0.5}, AdCase{"InterstitialLoadFailed", 0, 0.5},
                      AdCase{"InterstitialLoaded", 1, 0.5}, AdCase{"RewardedVideoShown", 0.5, 0},
                      AdCase{"RewardedVideoLoaded", 0.5, 1}, AdCase{"RewardedVideoEnded", 0.5, 0},
                      AdCase{"RewardedVideoCompleted", 0.5, 0.5},
                      AdCase{"DialogAnswered", 0.5, 0.5}),
    [](const auto& info) { return std::string(info.param.event); });

TEST_F(Control, MenusAskForConsentAfter30FramesThroughTheBuffer) {
  for (const char* room : {"MenuRoom", "SettingsRoom"}) {
    start(room);
    // One frame short of the question, so the pair of checks pins it to the thirtieth frame
    // exactly. The buffer is already in use by then.
    world.frames(29);
    EXPECT_TRUE(world.all("ConsentDialog").empty()) << room;
    EXPECT_TRUE(world.game().frame().use_buffer) << room;
    world.frames(1);
    EXPECT_EQ(world.all("ConsentDialog").size(), 1u) << room;
    EXPECT_TRUE(hud().empty()) << "menus show no heads-up display";
  }
}

TEST_F(Control, LevelsAndOtherMenusNeitherAskNorUseTheBuffer) {
  for (const char* room : {"Level1", "ShopRoom", "LevelSelectRoom"}) {
    start(room);
    // Ten frames beyond the moment when a menu would have asked.
    world.frames(40);
    EXPECT_TRUE(world.all("ConsentDialog").empty()) << room;
    EXPECT_FALSE(world.game().frame().use_buffer) << room;
  }
  // Looks only at the last room of the loop, LevelSelectRoom; inside the loop it would fail for
  // Level1, which does show the display.
  EXPECT_TRUE(hud().empty()) << "only level rooms show the display";
}

// The menus as the game builds them: each has its controller, which keeps
// the advertisement flags there, and each room sets the buffer afresh
// whichever room came before.
TEST(MenuRooms, EveryMenuHasItsControllerAndSetsTheBufferAtItsStart) {
  LevelWorld world(add_consent_stand_in);
  for (const std::string& room : room_catalogue()) {
    if (room == "StartRoom" || level_number_of_room(room)) continue;
    // One room that uses the buffer and one that does not, so a setting left over in either
    // direction shows up as a wrong value.
    for (const char* before : {"MenuRoom", "Level1"}) {
      ASSERT_TRUE(world.game().start_room(before));
      world.frames(1);
      ASSERT_TRUE(world.game().start_room(room)) << room;
      EXPECT_EQ(world.all("LevelControl").size(), 1u) << room;
      // Cleared for each pass, so that the 1 below has to come from this room's own controller
      // handling the event.
      game_state().video_loaded = 0;
      AsyncEvent loaded;
      loaded.name = "RewardedVideoLoaded";
      world.game().post_event(loaded);
      world.frames(1);
      EXPECT_EQ(game_state().video_loaded, 1) << room;
      const bool buffered = room == "MenuRoom" || room == "SettingsRoom";
      EXPECT_EQ(world.game().frame().use_buffer, buffered) << room << " after " << before;
    }
  }
}

TEST_F(Control, LevelMusicBringsTheControllerIntoALevel) {
  // No LevelControl is placed here. The count is taken before any frame runs, so the controller
  // must exist once the room has started; the six texts then show that it draws as usual.
  world.start({place("LevelMusic", 0, 0)}, "Level1");
  EXPECT_EQ(world.all("LevelControl").size(), 1u);
  world.frames(1);
  EXPECT_EQ(hud().size(), 6u);
}

}  // namespace
}  // namespace hopland::test
