// The goal: the touch, the result saved 30 frames later, and where the game
// goes 90 frames after the touch in either mode.
#include "results/goal.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/level_numbers.hpp"
#include "results_world.hpp"
#include "support/named_fields.hpp"

namespace hopland {
namespace {

using test::ResultsWorld;

// The touch happens in the first frame; the result is saved in frame 30 and
// the level ends in frame 91.
constexpr int kCompletionFrame = 30;
// The touch uses up frame 1 and the countdown it sets runs for 90 more, so the end falls in frame
// 1 + 90 = 91.
constexpr int kEndFrame = 91;

// Compares whole strings and ignores order and repeats, so a call with another argument counts as
// absent.
bool has(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(GoalTouch, StopsThePlayerKillsTheEnemiesOnScreenAndStartsTheFlag) {
  ResultsWorld w("Level3");
  Room& room = w.start({test::place("Goal", test::kGoalX, test::kGoalY),
                        test::place("Hero", test::kTouchX, test::kTouchY),
                        test::place("Foe", 1500, 600), test::place("Foe", 3500, 600)});
  auto foes = room.all_of_type(*w.game().types().find("Foe"));
  // Takes the far foe out of play before the touch, so that it stands for an enemy the goal must
  // leave alone.
  room.set_active(*foes[1], false);  // switched off far from the camera
  // Moved away from 1.0 so that the reset by the touch can be seen.
  w.t().audio().set_pitch("sfx_star", 1.1);
  w.frames(1);
  auto* goal = w.first<Goal>();
  auto* hero = w.first<test::Hero>();
  EXPECT_EQ(goal->activated, 1);
  EXPECT_DOUBLE_EQ(goal->frame_speed, 0.2);
  EXPECT_EQ(hero->stopcontrol, 1);
  EXPECT_EQ(static_cast<test::Foe*>(foes[0])->death, 1);
  EXPECT_EQ(static_cast<test::Foe*>(foes[0])->dead, 1);
  EXPECT_EQ(static_cast<test::Foe*>(foes[1])->death, 0);
  EXPECT_DOUBLE_EQ(w.t().audio().pitch("sfx_star"), 1.0);
  // The countdown still holds its full length after the frame of the touch; it starts to fall one
  // frame later.
  EXPECT_EQ(goal->countdowns[Goal::kEndCountdown], Goal::kEndDelay);
}

TEST(GoalTouch, ASecondTouchChangesNothing) {
  ResultsWorld w("Level3");
  w.start_at_goal();
  w.frames(20);
  auto* goal = w.first<Goal>();
  const int left = goal->countdowns[Goal::kEndCountdown];
  auto* hero = w.first<test::Hero>();
  // Cleared by hand while the hero still overlaps the goal. A touch that counted again would set
  // it back to 1 and refill the countdown, and the two checks below would catch either.
  hero->stopcontrol = 0;
  w.frames(1);  // still overlapping
  EXPECT_EQ(goal->countdowns[Goal::kEndCountdown], left - 1);
  EXPECT_EQ(hero->stopcontrol, 0);
}

TEST(GoalTouch, NothingHappensUntilThePlayerArrives) {
  ResultsWorld w("Level3");
  w.start_at_goal(1, 1, /*touching*/ false);
  // Long enough to pass both the saving frame, 30, and the end frame, 91.
  w.frames(120);
  EXPECT_EQ(w.first<Goal>()->activated, 0);
  // -999 is what the read gives for a key that was never written.
  EXPECT_EQ(w.read(save_key::star_key(8)), -999);
}

TEST(GoalCompletion, SavesThirtyFramesAfterTheTouchWithTheFlagRaised) {
  // The five tutorials are numbered first, so Level3 is 5 + 3 = 8.
  ResultsWorld w("Level3");  // level number 8
  w.start_at_goal(1, 0);
  w.frames(kCompletionFrame - 1);
  EXPECT_EQ(w.read(save_key::star_key(8)), -999);
  EXPECT_FALSE(w.first<Goal>()->completed());
  w.frames(1);
  auto* goal = w.first<Goal>();
  EXPECT_TRUE(goal->completed());
  EXPECT_DOUBLE_EQ(goal->frame, 5);
  EXPECT_DOUBLE_EQ(goal->frame_speed, 0);
  // This is the value for the star key, one more than the stars earned. Shoot 1 and hp 0 earn two
  // stars, which gives 3; a plain 1 means unlocked without a star.
  EXPECT_EQ(goal->stars, 3);
  EXPECT_EQ(w.read(save_key::star_key(8)), 3);
  // Thirty more frames show that the raised flag stays on its frame and doesn't start to wave
  // again.
  w.frames(30);
  EXPECT_DOUBLE_EQ(w.first<Goal>()->frame, 5);
}

// A fresh save shows the order of the writes: each new key is added at the
// end of the file.
TEST(GoalCompletion, WritesTheResultInItsOrder) {
  struct Case {
    std::string room;
    bool classic;
    std::vector<std::string> keys;
  };
  // The lists differ by mode and room. An ordinary classic level stores the next classic level but
  // no best score; the end of a world stores its completion, the highscore and the end of the run
  // instead; a tutorial keeps its best score even in classic mode and has no world keys. Nothing
  // is seeded, because a seeded key would already have its place in the file.
  const std::vector<Case> cases = {
      {"Level3",
       false,
       {"shoot", "hp", "lives", "current level", "8", "9", "level 3 best score", "stars"}},
      // a classic run's carry-over goes with the result
      {"Level3",
       true,
       {"easy", "shoot", "hp", "lives", "classic level", "current level", "8", "9", "stars",
        "world 1 score", "world 1 coins"}},
      {"Level5",
       true,
       {"easy", "shoot", "hp", "lives", "world 1 completed", "current level", "10", "11", "stars",
        "world 1 highscore", "world 1 score", "world 1 coins", "last world", "classic"}},
      {"Tutorial2",
       true,
       {"easy", "shoot", "hp", "lives", "current level", "2", "3", "tutorial 2 best score",
        "stars"}},
  };
  for (const Case& c : cases) {
    ResultsWorld w(c.room);
    if (c.classic) w.classic();
    w.start_at_goal(1, 1);
    w.set_run(500, 10, 2);
    w.frames(kCompletionFrame);
    std::vector<std::string> keys;
    for (const auto& [k, v] : w.t().save().entries()) keys.push_back(k);
    EXPECT_EQ(keys, c.keys) << c.room << (c.classic ? " classic" : "");
  }
}

TEST(GoalCompletion, CarriesThePowerStateAndTheLives) {
  ResultsWorld w("Level3");
  w.start_at_goal(0, 1);
  w.set_run(0, 0, 3);
  w.frames(kCompletionFrame);
  EXPECT_EQ(w.read(save_key::shoot), 0);
  EXPECT_EQ(w.read(save_key::hp), 1);
  EXPECT_EQ(w.read(save_key::lives), 3);
  // Names the level after the finished one: Level3 is number 8, so 9 is stored.
  EXPECT_EQ(w.read(save_key::current_level), 9);
}

TEST(GoalCompletion, StarKeyOnlyRisesAndTheBalanceGrowsByTheRise) {
  struct Case {
    const char* what;
    double old_key, shoot, hp, balance;
    double new_key, new_balance;
  };
  // The result is worth 2 + shoot + hp. From 2 to 4 the key rises by 2, so a balance of 5 becomes
  // 7. From 0 to 4 the rise is 4, so the step that unlocks the level counts as well. A result
  // worth 2 against a stored 4 changes neither number.
  const std::vector<Case> cases = {
      {"replay with fewer stars", 4, 0, 0, 7, 4, 7},
      {"one star to three", 2, 1, 1, 5, 4, 7},
      {"never unlocked, three stars", 0, 1, 1, 0, 4, 4},
      {"unlocked, one star", 1, 0, 0, 3, 2, 4},
      {"two stars again", 3, 1, 0, 3, 3, 3},
  };
  for (const Case& c : cases) {
    ResultsWorld w("Level3");
    w.seed(save_key::star_key(8), c.old_key);
    w.seed(save_key::stars, c.balance);
    w.start_at_goal(c.shoot, c.hp);
    w.frames(kCompletionFrame);
    EXPECT_EQ(w.read(save_key::star_key(8)), c.new_key) << c.what;
    EXPECT_EQ(w.read(save_key::stars), c.new_balance) << c.what;
    // Finishing the level unlocks the next one with a 1, whatever the result was worth.
    EXPECT_EQ(w.read(save_key::star_key(9)), 1) << c.what;
  }
}

TEST(GoalCompletion, TheLastLevelUnlocksThePlaceholderAndPostsItsLeaderboard) {
  ResultsWorld w("Level30");
  w.seed(save_key::level_best_score(30), 9000);
  w.start_at_goal();
  w.set_run(7000, 0, 2);
  w.calls();
  w.frames(kCompletionFrame);
  // Level30 is number 35, so the key after it is 36, although no playable level follows.
  EXPECT_EQ(w.read(save_key::star_key(36)), 1);
  const auto calls = w.calls();
  EXPECT_TRUE(has(calls, "GameServices.PostAchievement ACH_WORLD6 100"));
  // the larger of the run's score and the best stored before
  EXPECT_TRUE(has(calls, "GameServices.PostScore LB_WORLD6 9000"));
  EXPECT_EQ(w.read(save_key::level_best_score(30)), 9000);
}

TEST(GoalCompletion, ClassicLastLevelPostsTheRunsScore) {
  ResultsWorld w("Level30");
  w.classic();
  w.seed(save_key::level_best_score(30), 9000);
  w.start_at_goal();
  w.set_run(7000, 0, 2);
  w.calls();
  w.frames(kCompletionFrame);
  // The stored 9000 is higher but is passed over: a classic run posts its own score.
  EXPECT_TRUE(has(w.calls(), "GameServices.PostScore LB_WORLD6 7000"));
}

TEST(GoalCompletion, WorldAchievementAtEveryEndLevelInBothModes) {
  for (bool classic : {false, true}) {
    ResultsWorld w("Level15");
    if (classic) w.classic();
    // Level15 is number 20, so key 21 belongs to the next level. A 1 there marks it as already
    // unlocked, and the achievement must be posted all the same.
    w.seed(save_key::star_key(21), 1);  // not the first completion
    w.start_at_goal();
    w.calls();
    w.frames(kCompletionFrame);
    const auto calls = w.calls();
    EXPECT_TRUE(has(calls, "GameServices.PostAchievement ACH_WORLD3 100")) << classic;
    EXPECT_FALSE(has(calls, "GameServices.PostScore LB_COINS 0")) << "not iOS";
  }
  // The other side of the case above: nothing is seeded, so this is a first completion.
  ResultsWorld w("Level25");
  w.start_at_goal();
  w.calls();
  w.frames(kCompletionFrame);
  EXPECT_TRUE(has(w.calls(), "GameServices.PostAchievement ACH_WORLD5 100"));
}

TEST(GoalCompletion, OnIosTheCoinBalanceIsPostedAfterEveryLevel) {
  ResultsWorld w("Level2", OsKind::IOS);
  w.seed(save_key::money, 345);
  w.start_at_goal();
  w.calls();
  w.frames(kCompletionFrame);
  // The amount is the saved money and not the coins of the run. Level2 ends no world, so the post
  // isn't tied to world ends.
  EXPECT_TRUE(has(w.calls(), "GameServices.PostScore LB_COINS 345"));
}

TEST(GoalCompletion, ReviewIsAskedOnlyOnTheFirstCompletionOfLevel1AndTheWorldEnds) {
  struct Case {
    std::string room;
    OsKind os;
    double next_key;  // the next level's star key before the completion
    bool asks;
  };
  const std::vector<Case> cases = {
      {"Level1", OsKind::IOS, 0, true},      {"Level1", OsKind::IOS, 1, false},
      {"Level5", OsKind::IOS, 0, true},      {"Level30", OsKind::IOS, 0, true},
      {"Level2", OsKind::IOS, 0, false},     {"Tutorial1", OsKind::IOS, 0, false},
      {"Level1", OsKind::Android, 0, false}, {"Level5", OsKind::Other, 0, false},
  };
  for (const Case& c : cases) {
    ResultsWorld w(c.room, c.os);
    const int n = *level_number_of_room(c.room);
    // A first completion is recognised by the next level's key still being 0. Level1 is number 6,
    // so its cases seed key 7.
    w.seed(save_key::star_key(n + 1), c.next_key);
    w.start_at_goal();
    w.dialog_calls();
    w.frames(kCompletionFrame);
    const auto calls = w.dialog_calls();
    EXPECT_EQ(has(calls, "RequestReview"), c.asks) << c.room << " " << os_name(c.os);
    // the scripted platform shows no prompt, so the store page opens instead
    const bool opened_store = std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
      return call.rfind("OpenUrl ", 0) == 0;
    });
    EXPECT_EQ(opened_store, c.asks) << c.room << " " << os_name(c.os);
  }
}

TEST(GoalCompletion, BestScoreByModeAndLevelKind) {
  struct Case {
    std::string room;
    bool classic;
    std::string key;
    double stored, score, expected;
  };
  // A stored 100 gives way to 800 and a stored 900 stays. The classic Level4 case keeps 100
  // although 800 is better, while a tutorial takes the better score in both modes.
  const std::vector<Case> cases = {
      {"Level4", false, save_key::level_best_score(4), 100, 800, 800},
      {"Level4", false, save_key::level_best_score(4), 900, 800, 900},
      {"Level4", true, save_key::level_best_score(4), 100, 800, 100},  // classic: never
      {"Tutorial3", true, save_key::tutorial_best_score(3), 100, 800, 800},
      {"Tutorial3", false, save_key::tutorial_best_score(3), 100, 800, 800},
  };
  for (const Case& c : cases) {
    ResultsWorld w(c.room);
    if (c.classic) w.classic();
    w.seed(c.key, c.stored);
    w.start_at_goal();
    w.set_run(c.score, 0, 2);
    w.frames(kCompletionFrame);
    EXPECT_EQ(w.read(c.key), c.expected) << c.room << " classic " << c.classic;
  }
}

TEST(GoalCompletion, TheDisplayFadesAndSuspendedCoinsComeBack) {
  ResultsWorld w("Level3");
  Room& room =
      w.start({test::place("Goal", test::kGoalX, test::kGoalY),
               test::place("Hero", test::kTouchX, test::kTouchY), test::place("Coin", 3800, 300)});
  Instance* coin = room.first(Kind::Coin);
  ASSERT_NE(coin, nullptr);
  // Switched off by hand, like a coin far from the camera. The pointer is fetched beforehand and
  // shows later whether the goal switched the coin on again.
  room.set_active(*coin, false);
  w.frames(kCompletionFrame);
  EXPECT_TRUE(coin->active());
  Instance* control = room.first(Kind::LevelControl);
  ASSERT_NE(control, nullptr);
  // The field is looked up by its name as a string, so the spelling has to match the one the
  // control reports.
  EXPECT_EQ(read_field(*control, "dissapear"), 1.0);
}

// --- 90 frames after the touch ---

TEST(GoalEnd, SingleLevelModeOpensTheCompletionPanel) {
  ResultsWorld w("Level3");
  w.start_at_goal();
  // Stops at frame 90, one short of the end, to pin the opening of the panel to exactly frame 91.
  w.frames(kEndFrame - 1);
  EXPECT_EQ(w.count("LevelComplete"), 0);
  w.frames(1);
  EXPECT_EQ(w.count("LevelComplete"), 1);
  EXPECT_EQ(w.transition_target(), "");
  EXPECT_EQ(game_state().games, 1);  // counted by the panel itself
}

TEST(GoalEnd, ClassicCarriesTheRunIntoTheNextLevel) {
  ResultsWorld w("Level3");
  w.classic();
  w.start_at_goal();
  w.set_run(12340, 45, 2);
  w.frames(kEndFrame);
  EXPECT_EQ(w.transition_target(), "Level4");
  EXPECT_EQ(w.count("LevelComplete"), 0);
  EXPECT_EQ(w.read(save_key::world_score(1)), 12340);
  EXPECT_EQ(w.read(save_key::world_coins(1)), 45);
  // This key uses the number in the room's name, 4 for Level4, unlike the current level key, which
  // counts the tutorials and would hold 9.
  EXPECT_EQ(w.read(save_key::classic_level), 4);
  EXPECT_EQ(w.read(save_key::level_best_score(3)), -999);
  // The game is counted although no completion panel opens in this mode.
  EXPECT_EQ(game_state().games, 1);
}

TEST(GoalEnd, ClassicWorldEndRecordsTheHighscoreWithTheLivesBonus) {
  struct Case {
    double stored;
    double expected;
  };
  // The two lives add 20000 to the run's 23450, which makes 43450; the 30 coins add nothing. That
  // beats a stored 40000 but not 50000.
  for (const Case& c : {Case{40000, 43450}, Case{50000, 50000}}) {
    ResultsWorld w("Level10");
    w.classic();
    w.seed(save_key::world_highscore(2), c.stored);
    w.seed(save_key::classic, 1);
    w.start_at_goal();
    w.set_run(23450, 30, 2);
    w.frames(kEndFrame);
    EXPECT_EQ(w.read(save_key::world_highscore(2)), c.expected);
    EXPECT_EQ(w.read(save_key::world_score(2)), 0);
    EXPECT_EQ(w.read(save_key::world_coins(2)), 0);
    EXPECT_EQ(w.read(save_key::world_completed(2)), 1);
    EXPECT_EQ(w.read(save_key::last_world), 3);
    EXPECT_EQ(w.read(save_key::classic), 0);
    EXPECT_EQ(w.read(save_key::classic_level), -999);  // the world is over
    EXPECT_EQ(w.transition_target(), "World3MenuRoom");
  }
}

TEST(GoalEnd, TheLastTwoWorldsLeadToWorldSixAndThenTheMainMenu) {
  struct Case {
    std::string room;
    std::string next;
    double last_world;
  };
  // Level25 ends world 5, so world 6 comes next. Level30 ends world 6 and no seventh follows, so
  // the last world stays at 6 and the main menu opens.
  for (const Case& c : {Case{"Level25", "World6MenuRoom", 6}, Case{"Level30", "MenuRoom", 6}}) {
    ResultsWorld w(c.room);
    w.classic();
    w.start_at_goal();
    w.frames(kEndFrame);
    EXPECT_EQ(w.transition_target(), c.next) << c.room;
    EXPECT_EQ(w.read(save_key::last_world), c.last_world) << c.room;
  }
}

}  // namespace
}  // namespace hopland
