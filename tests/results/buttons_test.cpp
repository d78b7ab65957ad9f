// The result panels' buttons: where each leads and what it writes, in both
// modes.
#include <gtest/gtest.h>

#include <algorithm>

#include "results/result_buttons.hpp"
#include "results_world.hpp"

namespace hopland {
namespace {

using test::ResultsWorld;

TEST(MenuButton, SingleLevelModeGoesToTheLevelSelectWritingNothing) {
  ResultsWorld w("Level8");
  w.start({});
  w.set_run(5000, 20, 2);
  w.open("LevelFailed");
  // Taken after the panel has opened, so that only writes caused by the button can make a
  // difference.
  const auto before = w.t().save().entries();
  w.tap(w.button("MenuButton"));
  EXPECT_EQ(w.transition_target(), "LevelSelectRoom");
  EXPECT_EQ(w.t().save().entries(), before);
}

TEST(MenuButton, ClassicQuitWithLivesKeepsTheRunButZeroesItsScoreAndCoins) {
  ResultsWorld w("Level8");  // world 2
  w.classic();
  w.seed(save_key::classic, 1);
  w.seed(save_key::world_score(2), 3000);
  w.seed(save_key::world_coins(2), 40);
  // Lower than the run's 5000, so the quit has to replace it. The seeded score and coins are
  // neither zero nor the run's values, which makes the zeroing below visible.
  w.seed(save_key::world_highscore(2), 1000);
  w.start({});
  w.open("LevelFailed");
  // the death has not taken its life from the run's counter yet
  w.set_run(5000, 60, 1);
  w.tap(w.button("MenuButton"));
  EXPECT_EQ(w.transition_target(), "MenuRoom");
  EXPECT_EQ(w.read(save_key::classic), 1);
  EXPECT_EQ(w.read(save_key::last_world), 2);
  EXPECT_EQ(w.read(save_key::world_highscore(2)), 5000);  // the plain score
  EXPECT_EQ(w.read(save_key::world_score(2)), 0);
  EXPECT_EQ(w.read(save_key::world_coins(2)), 0);
}

TEST(MenuButton, ClassicQuitWithoutLivesEndsTheRunAndKeepsAHigherHighscore) {
  ResultsWorld w("Level8");
  w.classic();
  w.seed(save_key::classic, 1);
  w.seed(save_key::world_highscore(2), 90000);
  w.start({});
  w.open("LevelFailed");
  // With no lives left the same button clears the classic flag, while the 5000 points may not
  // replace the stored 90000.
  w.set_run(5000, 60, 0);
  w.tap(w.button("MenuButton"));
  EXPECT_EQ(w.read(save_key::classic), 0);
  EXPECT_EQ(w.read(save_key::world_highscore(2)), 90000);
}

TEST(RestartButton, SingleLevelModeReplaysTheRoomWritingNothing) {
  ResultsWorld w("Level8");
  w.start({});
  // No lives are left, yet the replay goes ahead: lives only matter to this button in classic
  // mode.
  w.set_run(5000, 20, 0);
  w.open("LevelComplete");
  const auto before = w.t().save().entries();
  w.tap(w.button("RestartButton"));
  EXPECT_EQ(w.transition_target(), "Level8");
  EXPECT_EQ(w.t().save().entries(), before);
}

TEST(RestartButton, ClassicReplayKeepsTheFailedAttemptsScoreAndCoins) {
  ResultsWorld w("Level8");
  w.classic();
  w.start({});
  w.open("LevelFailed");
  w.set_run(6400, 27, 1);
  w.tap(w.button("RestartButton"));
  EXPECT_EQ(w.transition_target(), "Level8");
  // The attempt's 6400 points and 27 coins go into the keys of world 2, to which Level8 belongs.
  EXPECT_EQ(w.read(save_key::world_score(2)), 6400);
  EXPECT_EQ(w.read(save_key::world_coins(2)), 27);
}

TEST(RestartButton, ClassicWithoutLivesOrVideoSaysSoAndStays) {
  ResultsWorld w("Level8", OsKind::Android);
  w.classic();
  w.start({});
  w.open("LevelFailed");
  w.set_run(6400, 27, 0);
  game_state().video_loaded = 0;
  // Takes out the calls recorded so far, so that the comparison below sees only what the tap
  // causes.
  w.dialog_calls();
  w.tap(w.button("RestartButton"));
  EXPECT_EQ(w.dialog_calls(),
            std::vector<std::string>{"ShowMessage " + std::string(RestartButton::kNoVideo)});
  EXPECT_EQ(w.transition_target(), "");
  // The score is stored even though the button leads nowhere, so the write doesn't depend on the
  // replay being granted.
  EXPECT_EQ(w.read(save_key::world_score(2)), 6400);
}

TEST(RestartButton, ClassicWithoutLivesAsksOnEveryPlatformAndANoEndsTheRun) {
  for (OsKind os : {OsKind::Other, OsKind::Android, OsKind::IOS}) {
    ResultsWorld w("Level8", os);
    w.classic();
    w.seed(save_key::classic, 1);
    w.seed(save_key::world_highscore(2), 9000);
    w.start({});
    w.open("LevelFailed");
    w.set_run(6400, 27, 0);
    // A loaded video is what turns the plain message of the test above into a question.
    game_state().video_loaded = 1;
    w.dialog_calls();
    w.tap(w.button("RestartButton"));
    const auto asked = w.dialog_calls();
    ASSERT_EQ(asked.size(), 1u) << os_name(os);
    EXPECT_EQ(asked[0], "AskQuestion 1 " + std::string(RestartButton::kQuestion));
    // The tap only asks. The room doesn't change until the question is answered.
    EXPECT_EQ(w.transition_target(), "");
    w.answer(false);
    EXPECT_EQ(w.transition_target(), "MenuRoom") << os_name(os);
    EXPECT_EQ(w.read(save_key::classic), 0);
    EXPECT_EQ(w.read(save_key::last_world), 2);
    EXPECT_EQ(w.read(save_key::world_highscore(2)), 9000);  // lower score: unchanged
    // A No must leave zeroes here, not the 6400 points and 27 coins of the failed attempt.
    EXPECT_EQ(w.read(save_key::world_score(2)), 0);
    EXPECT_EQ(w.read(save_key::world_coins(2)), 0);
  }
}

TEST(ContinueButton, LeadsToTheNextRoom) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Tutorial1", "Tutorial2"}, {"Tutorial4", "Tutorial5"}, {"Tutorial5", "Level1"},
      {"Level1", "Level2"},       {"Level29", "Level30"},     {"Level30", "LevelSelectRoom"},
  };
  for (const auto& [finished, next] : cases) {
    EXPECT_EQ(ContinueButton::next_room(finished), next) << finished;
  }
  // Taps the real button for the two turning points only: the last tutorial, which leads to
  // Level1, and the last level, which leads to the level select. The indices depend on the order
  // of the table above.
  for (const auto& [finished, next] : {cases[2], cases[5]}) {
    ResultsWorld w(finished);
    w.start({});
    w.open("LevelComplete");
    const auto before = w.t().save().entries();
    w.tap(w.button("ContinueButton"));
    EXPECT_EQ(w.transition_target(), next) << finished;
    EXPECT_EQ(w.t().save().entries(), before) << "the mode stays single-level";
  }
}

TEST(PanelButtons, ASecondTapDuringTheFadeDoesNothing) {
  ResultsWorld w("Level8");
  w.classic();
  w.start({});
  w.open("LevelFailed");
  w.set_run(6400, 27, 1);
  w.tap(w.button("RestartButton"));
  // If this tap counted, it would zero the world's score, as a classic quit with a life left does,
  // and start a second transition. One transition and an untouched 6400 rule out both.
  w.tap(w.button("MenuButton"));
  EXPECT_EQ(w.count("Transition"), 1);
  EXPECT_EQ(w.read(save_key::world_score(2)), 6400);
}

TEST(PanelButtons, EnterOnTheCompletionPanelContinues) {
  ResultsWorld w("Level8");
  w.start({});
  w.open("LevelComplete");
  Input& in = w.game().input();
  // Enter is down for one frame and up for one, which makes two separate presses; holding it for
  // four frames would be a single press.
  for (int i = 0; i < 2; ++i) {  // the first shows the highlight on Continue
    in.key_event(Key::Enter, true);
    w.frames(1);
    in.key_event(Key::Enter, false);
    w.frames(1);
  }
  EXPECT_EQ(w.transition_target(), "Level9");
}

}  // namespace
}  // namespace hopland

namespace hopland {
namespace {

// The failure panel opens 60 frames after the death; the run's counter
// loses the life only 150 frames after it. A quit in between still sees the
// life, so the classic run stays resumable; a quit after it ends the run.
TEST(MenuButton, TheLivesTestUsesTheLivesAtTheMomentOfTheRelease) {
  struct Case {
    int tap_frame;
    double classic_after;
  };
  // Frame 100 lies between the panel's opening at 60 and the loss of the life at 150, and frame
  // 170 lies after both. The wide margins keep the frames used by the tap itself from changing the
  // outcome.
  for (const Case& c : {Case{100, 1}, Case{170, 0}}) {
    test::ResultsWorld w("Level8");
    w.classic();
    w.seed(save_key::classic, 1);
    // The life comes from the save here, not from set_run(), so the game's own countdown after the
    // death is what removes it.
    w.seed(save_key::lives, 1);
    Room& room = w.start({});
    EXPECT_EQ(game_state().lives, 1);
    room.create("PlayerDeath", 500, 500);
    w.frames(c.tap_frame - 2);
    ASSERT_EQ(w.count("LevelFailed"), 1);
    w.tap(w.button("MenuButton"));
    EXPECT_EQ(w.read(save_key::classic), c.classic_after) << "tap at " << c.tap_frame;
    EXPECT_EQ(w.transition_target(), "MenuRoom");
  }
}

}  // namespace
}  // namespace hopland
