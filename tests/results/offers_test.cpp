// The rewarded offers: revive and double coins, the platform table, and
// the rule that only the offer that started a video takes its reward, once.
#include <gtest/gtest.h>

#include <algorithm>

#include "results/offer_buttons.hpp"
#include "results/video_offer.hpp"
#include "results_world.hpp"

namespace hopland {
namespace {

using test::ResultsWorld;

// Plays the revive and double-coins buttons on a failed or completed level's panel, with ad and
// dialog events fed in by hand. The usual path is to seed the save, start the room, open the
// panel, mark a video as loaded and tap the button, then send the answer or ad event and read back
// the save, the game state and the number of Transitions. The lists from calls() and
// dialog_calls() are emptied by reading them, so a read whose result is dropped clears the log
// before the step under test. Seeding comes before start, as the room starts from that save.
const std::string kNoVideoMessage = std::string("ShowMessage ") + VideoOffer::kNoVideo;

TEST(OfferPlatforms, IosAsksAndroidShowsAtOnceOthersShowNoOffer) {
  struct Case {
    OsKind os;
    double video_loaded;
    // The dialog calls expected from the tap alone, in order; empty where the tap asks and tells
    // nothing.
    std::vector<std::string> dialogs;
    // Whether the tap itself already starts the video. It is false for iOS with a video loaded,
    // since there the video waits for a yes.
    bool shows_video;
  };
  const std::string revive_q = std::string("AskQuestion 1 ") + ReviveButton::kQuestion;
  const std::vector<Case> cases = {
      {OsKind::IOS, 1, {revive_q}, false},
      {OsKind::IOS, 0, {kNoVideoMessage}, false},
      {OsKind::Android, 1, {}, true},
      {OsKind::Android, 0, {kNoVideoMessage}, false},
  };
  for (const Case& c : cases) {
    // A fresh world for each case, so no panel, open question or loaded flag carries over from the
    // one before.
    ResultsWorld w("Level8", c.os);
    w.start({});
    w.open("LevelFailed");
    game_state().video_loaded = c.video_loaded;
    // Drops what opening the panel logged; otherwise those calls would be compared with the tap's.
    w.dialog_calls();
    w.calls();
    w.tap(w.button("ReviveButton"));
    EXPECT_EQ(w.dialog_calls(), c.dialogs) << os_name(c.os) << " " << c.video_loaded;
    // Kept in a variable because calls() empties the log: begin() and end() have to come from one
    // and the same list.
    const auto calls = w.calls();
    const bool shown =
        std::find(calls.begin(), calls.end(), "AdService.ShowRewardedVideo") != calls.end();
    EXPECT_EQ(shown, c.shows_video) << os_name(c.os) << " " << c.video_loaded;
  }
  // Where no video can be shown neither panel offers one.
  ResultsWorld w("Level8", OsKind::Other);
  w.start({});
  // Set before the panel opens, so a missing button can only be due to the platform and not to a
  // video that isn't ready.
  game_state().video_loaded = 1;
  w.open("LevelFailed");
  EXPECT_EQ(w.count("ReviveButton"), 0);
  ResultsWorld won("Level8", OsKind::Other);
  won.start({});
  won.open("LevelComplete");
  EXPECT_EQ(won.count("DoubleCoinsButton"), 0);
}

TEST(OfferPlatforms, TheDoubleCoinsQuestionOnIos) {
  ResultsWorld w("Level8", OsKind::IOS);
  w.start({});
  w.open("LevelComplete");
  // Set after the panel is open and still honoured: readiness counts at the tap, not when the
  // button was made.
  game_state().video_loaded = 1;
  w.dialog_calls();
  w.tap(w.button("DoubleCoinsButton"));
  EXPECT_EQ(w.dialog_calls(),
            std::vector<std::string>{std::string("AskQuestion 1 ") + DoubleCoinsButton::kQuestion});
  auto& offer = static_cast<DoubleCoinsButton&>(w.button("DoubleCoinsButton"));
  // The button keeps the number of its open question as text; it is the 1 in "AskQuestion 1"
  // above.
  EXPECT_EQ(offer.question, "1");
  w.calls();
  w.answer(true);
  EXPECT_EQ(offer.question, "");
  const auto calls = w.calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "AdService.ShowRewardedVideo"), 1);
}

TEST(OfferPlatforms, ANoToAnOffersQuestionDoesNothing) {
  ResultsWorld w("Level8", OsKind::IOS);
  w.seed(save_key::lives, 1);
  w.start({});
  w.open("LevelFailed");
  game_state().video_loaded = 1;
  w.tap(w.button("ReviveButton"));
  // Drops the log up to the question, so the check after the no sees only what the answer caused.
  w.calls();
  w.answer(false);
  EXPECT_TRUE(w.calls().empty());
  EXPECT_EQ(w.count("Transition"), 0);
  EXPECT_EQ(w.read(save_key::lives), 1);
}

TEST(Revive, WithNoLivesLeftTheLevelRestartsAtZeroLivesFromTheCheckpoint) {
  ResultsWorld w("Level8", OsKind::Android);
  w.classic();
  w.seed(save_key::lives, -1);  // the death took the last life
  w.start({});
  w.open("LevelFailed");
  w.set_run(6400, 27, 0);
  game_state().video_loaded = 1;
  // With no life left the restart button leads to the revive as well: the tap, then a yes, then
  // the reward. The lives go from -1 to 0, one life given back and not a fresh set.
  w.tap(w.button("RestartButton"));
  w.answer(true);
  w.ad_event("RewardedVideoCompleted");
  EXPECT_EQ(w.read(save_key::lives), 0);
  EXPECT_EQ(w.read(save_key::revive), 1);
  EXPECT_EQ(w.transition_target(), "Level8");
  // In a classic run the revive writes the failed run's score and coins to the world's keys, here
  // world 2 for Level8, so they are not lost with the restart.
  EXPECT_EQ(w.read(save_key::world_score(2)), 6400);
  EXPECT_EQ(w.read(save_key::world_coins(2)), 27);
  SaveStore::Opening save(w.t().save());
  EXPECT_EQ(read_carried_lives(save.store()), 0);  // what the restarted level plays with
}

TEST(Revive, SingleLevelReviveWritesNoLivesAndNoWorldKeys) {
  ResultsWorld w("Level8", OsKind::Android);
  w.seed(save_key::lives, 1);  // a classic run waiting meanwhile
  w.start({});
  w.open("LevelFailed");
  // Score and coins are not zero, so a stray write to the world's keys would show below.
  w.set_run(6400, 27, 2);
  game_state().video_loaded = 1;
  w.tap(w.button("ReviveButton"));
  w.ad_event("RewardedVideoCompleted");
  EXPECT_EQ(w.read(save_key::lives), 1) << "a single level's death took no life to give back";
  EXPECT_EQ(w.read(save_key::revive), 1);
  EXPECT_EQ(w.transition_target(), "Level8");
  // -999 is what read() gives for a key that was neither seeded nor written, so this checks that
  // the key is absent, not that it is zero.
  EXPECT_EQ(w.read(save_key::world_score(2)), -999);
  EXPECT_EQ(w.read(save_key::money, 0), 0);  // a revive does not touch the coins
}

TEST(Revive, OnlyTheOfferThatStartedTheVideoTakesItsRewardOnce) {
  ResultsWorld w("Level8", OsKind::Android);
  w.classic();
  w.seed(save_key::lives, 1);
  w.start({});
  w.open("LevelFailed");
  game_state().video_loaded = 1;
  // a reward with no video of ours running is nobody's
  w.ad_event("RewardedVideoCompleted");
  EXPECT_EQ(w.count("Transition"), 0);
  w.tap(w.button("ReviveButton"));
  w.ad_event("RewardedVideoCompleted");
  w.ad_event("RewardedVideoCompleted");  // a network that reports twice
  // One life on top of the seeded 1. Were the second report taken too, this would be 3 and a
  // second Transition could follow.
  EXPECT_EQ(w.read(save_key::lives), 2);
  EXPECT_EQ(w.count("Transition"), 1);
}

TEST(Revive, AForeignAnswerIsIgnored) {
  ResultsWorld w("Level8", OsKind::IOS);
  w.seed(save_key::lives, 1);
  w.start({});
  w.open("LevelFailed");
  game_state().video_loaded = 1;
  w.tap(w.button("ReviveButton"));
  w.calls();
  // A yes with the number 999, while the button waits for question 1. Only the number tells the
  // two apart, so a button that looked at the event's name alone would start a video here.
  AsyncEvent foreign{"DialogAnswered", 999, true, 1, {}};
  w.game().post_event(foreign);
  w.frames(1);
  const auto calls = w.calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "AdService.ShowRewardedVideo"), 0);
  EXPECT_EQ(static_cast<ReviveButton&>(w.button("ReviveButton")).question, "1");
  // The foreign answer must not use up the question: the button's own yes still starts the video,
  // once.
  w.answer(true);
  const auto after = w.calls();
  EXPECT_EQ(std::count(after.begin(), after.end(), "AdService.ShowRewardedVideo"), 1);
}

TEST(Revive, AVideoClosedEarlyRewardsNothingAndTheOfferCanBeUsedAgain) {
  ResultsWorld w("Level8", OsKind::Android);
  w.seed(save_key::lives, 1);
  w.start({});
  w.open("LevelFailed");
  game_state().video_loaded = 1;
  w.tap(w.button("ReviveButton"));
  w.ad_event("RewardedVideoEnded");
  EXPECT_EQ(w.count("Transition"), 0);
  // Set again so that the second try does not depend on whether the first video used up the flag.
  game_state().video_loaded = 1;
  w.tap(w.button("ReviveButton"));
  w.ad_event("RewardedVideoCompleted");
  EXPECT_EQ(w.count("Transition"), 1);
}

// A network may say a video was closed before it says it was watched to
// the end: the reward follows "completed" for the offer's video, whichever
// comes first, and once.
TEST(RewardOrder, TheRewardFollowsCompletedWhicheverEventComesFirst) {
  struct Case {
    std::string offer;
    // Sent one by one after the tap, in this order. The last case reports completion twice after
    // the close, so a late reward must also be taken just once.
    std::vector<std::string> events;
  };
  const std::vector<Case> cases = {
      {"ReviveButton", {"RewardedVideoCompleted", "RewardedVideoEnded"}},
      {"ReviveButton", {"RewardedVideoEnded", "RewardedVideoCompleted"}},
      {"DoubleCoinsButton", {"RewardedVideoCompleted", "RewardedVideoEnded"}},
      {"DoubleCoinsButton", {"RewardedVideoEnded", "RewardedVideoCompleted"}},
      {"DoubleCoinsButton",
       {"RewardedVideoEnded", "RewardedVideoCompleted", "RewardedVideoCompleted"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offer + " after " + c.events.front());
    ResultsWorld w("Level8", OsKind::Android);
    w.classic();
    w.seed(save_key::lives, 0);
    w.seed(save_key::money, 100);
    w.start({});
    w.set_run(4000, 35, 0);
    // The run's score and coins are set before this, so the panel opens on the finished run.
    w.open(c.offer == "ReviveButton" ? "LevelFailed" : "LevelComplete");
    game_state().video_loaded = 1;
    w.tap(w.button(c.offer));
    for (const std::string& e : c.events) w.ad_event(e);
    if (c.offer == "ReviveButton") {
      // From the seeded 0 to 1, whether the close came before or after the completion.
      EXPECT_EQ(w.read(save_key::lives), 1);
      EXPECT_EQ(w.count("Transition"), 1);
    } else {
      // 100 saved plus the level's 35 makes 135, while the level's own count doubles from 35 to
      // 70. A reward taken twice would give 170.
      EXPECT_EQ(w.read(save_key::money), 135);
      EXPECT_EQ(game_state().coins, 70);
    }
  }
}

TEST(DoubleCoins, CreditsTheLevelsCoinsOnceAndShowsThemDoubled) {
  ResultsWorld w("Level8", OsKind::Android);
  w.seed(save_key::money, 500);
  w.seed(save_key::lives, 2);
  w.start({});
  w.set_run(4000, 35, 2);
  w.open("LevelComplete");
  game_state().video_loaded = 1;
  w.tap(w.button("DoubleCoinsButton"));
  w.ad_event("RewardedVideoCompleted");
  // The save gains 35, not the 70 shown: 500 + 35 = 535.
  EXPECT_EQ(w.read(save_key::money), 535);
  EXPECT_EQ(game_state().coins, 70);
  auto& offer = static_cast<DoubleCoinsButton&>(w.button("DoubleCoinsButton"));
  EXPECT_EQ(offer.double_coins, 1);
  // a second video's reward on the same panel changes nothing
  game_state().video_loaded = 1;
  // The button is still there after its reward and can be tapped; double_coins, now 1, goes with a
  // reward already taken.
  w.tap(offer);
  w.ad_event("RewardedVideoCompleted");
  EXPECT_EQ(w.read(save_key::money), 535);
  EXPECT_EQ(game_state().coins, 70);
  // and it neither revives nor restarts
  EXPECT_EQ(w.read(save_key::lives), 2);
  EXPECT_EQ(w.read(save_key::revive), -999);
  EXPECT_EQ(w.count("Transition"), 0);
}

TEST(OfferPlacement, OneReviveAtMostAndNeverBesideDoubleCoins) {
  ResultsWorld w("Level8");
  w.start({});
  w.open("LevelFailed", 1);
  // The panel has made its own revive button by now, so this is a second one, and one of the two
  // has to go.
  w.room().create("ReviveButton", 0, 0);
  EXPECT_EQ(w.count("ReviveButton"), 1);
  // The later double-coins button drives out the revive, so the two are not on screen together
  // even when both are created.
  w.room().create("DoubleCoinsButton", 0, 0);
  EXPECT_EQ(w.count("ReviveButton"), 0);
  EXPECT_EQ(w.count("DoubleCoinsButton"), 1);
}

}  // namespace
}  // namespace hopland
