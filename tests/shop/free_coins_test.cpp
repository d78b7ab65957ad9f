// Free coins by video: the platform table, the reward credited once and
// only to the offer that started the video.
#include <gtest/gtest.h>

#include <algorithm>

#include "shop_world.hpp"

namespace hopland {
namespace {

using test::ShopWorld;

// Compares whole strings, so a call recorded with a different id or text does not count.
int count_of(const std::vector<std::string>& calls, const std::string& what) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), what));
}

TEST(FreeCoins, IosAsksAndroidShowsAndElsewhereThereIsNoButton) {
  struct Case {
    OsKind os;
    double video_loaded;
    std::vector<std::string> dialogs;
    bool shows_video;
  };
  // The 1 is the question's id, the first one given out in a new world; building a ShopWorld per
  // case keeps it at 1.
  const std::string question = std::string("AskQuestion 1 ") + ShopMore::kQuestion;
  const std::string none = std::string("ShowMessage ") + ShopMore::kNoVideo;
  const Case cases[] = {
      {OsKind::IOS, 1, {question}, false},
      {OsKind::IOS, 0, {none}, false},
      {OsKind::Android, 1, {}, true},
      {OsKind::Android, 0, {none}, false},
  };
  for (const Case& c : cases) {
    ShopWorld w(c.os);
    w.start();
    game_state().video_loaded = c.video_loaded;
    // This call and the next discard what was logged while the room started, so the checks below
    // see the tap's calls alone.
    w.dialog_calls();
    w.calls();
    w.tap(w.first<ShopMore>());
    EXPECT_EQ(w.dialog_calls(), c.dialogs) << os_name(c.os) << " " << c.video_loaded;
    // On iOS the tap shows no video even when one is loaded, because the question has to be
    // answered first.
    EXPECT_EQ(count_of(w.calls(), "AdService.ShowRewardedVideo"), c.shows_video ? 1 : 0)
        << os_name(c.os) << " " << c.video_loaded;
  }
  ShopWorld w(OsKind::Other);
  w.start();
  EXPECT_EQ(w.room().first_of<ShopMore>(), nullptr) << "no video can be shown";
}

TEST(FreeCoins, TwoCompletedVideosGiveFiveHundredAndARepeatedRewardPaysOnce) {
  ShopWorld w(OsKind::Android);
  w.seed(save_key::money, 10);
  w.start();
  game_state().video_loaded = 1;
  w.tap(w.first<ShopMore>());
  w.ad_event("RewardedVideoCompleted");
  // One reward is 250 coins: 10 + 250 = 260.
  EXPECT_EQ(w.read(save_key::money), 260);
  EXPECT_EQ(count_of(w.dialog_calls(), std::string("ShowMessage ") + ShopMore::kRewarded), 1);
  w.ad_event("RewardedVideoCompleted");  // the network reports it again
  EXPECT_EQ(w.read(save_key::money), 260);
  // Ending the first video and tapping again starts a second one, whose reward is due in its own
  // right: 260 + 250 = 510.
  w.ad_event("RewardedVideoEnded");
  w.tap(w.first<ShopMore>());
  w.ad_event("RewardedVideoCompleted");
  EXPECT_EQ(w.read(save_key::money), 510);
  w.frames(1);
  EXPECT_EQ(w.first<CoinCounter>().money, 510) << "the counter shows it at once";
  // a network that says the video closed before it says it was watched
  game_state().video_loaded = 1;
  w.tap(w.first<ShopMore>());
  // The end of a video must not cancel its pending reward. The completion that follows still pays,
  // 510 + 250 = 760.
  w.ad_event("RewardedVideoEnded");
  w.ad_event("RewardedVideoCompleted");
  EXPECT_EQ(w.read(save_key::money), 760);
}

TEST(FreeCoins, AVideoStartedByAnotherOfferPaysNothingHere) {
  ShopWorld w(OsKind::Android);
  w.seed(save_key::money, 0);
  w.start();
  game_state().video_loaded = 1;
  // somebody else's video: the network shows it and rewards it
  const int other = w.ads().show_rewarded_video();
  w.ad_event("RewardedVideoCompleted");
  EXPECT_EQ(w.read(save_key::money), 0);
  // a reward carrying an id this button never started
  w.tap(w.first<ShopMore>());
  // The ids have to differ, or the event posted next would count as this button's own reward.
  ASSERT_NE(w.first<ShopMore>().video, other);
  w.game().post_event(AsyncEvent{"RewardedVideoCompleted", other, false, 0, {}});
  // A posted event reaches the room's objects during a frame, so the balance is checked after one
  // has run.
  w.frames(1);
  EXPECT_EQ(w.read(save_key::money), 0);
  // Paying now shows that the foreign reward did not use up the button's claim.
  w.ad_event("RewardedVideoCompleted");  // its own
  EXPECT_EQ(w.read(save_key::money), 250);
}

TEST(FreeCoins, OnIosANoShowsNoVideoAndGivesNothing) {
  ShopWorld w(OsKind::IOS);
  w.seed(save_key::money, 40);
  w.start();
  game_state().video_loaded = 1;
  w.tap(w.first<ShopMore>());
  EXPECT_EQ(w.first<ShopMore>().question, 1);
  // Empties the call log so that the count after the answer covers the answer alone.
  w.calls();
  w.answer(false);
  EXPECT_EQ(count_of(w.calls(), "AdService.ShowRewardedVideo"), 0);
  // After a no, the button has no video of its own to match, so even a completed one leaves the 40
  // coins as they are.
  w.ad_event("RewardedVideoCompleted");
  EXPECT_EQ(w.read(save_key::money), 40);
  // The refusal does not use up the offer: a second tap asks again, and the yes starts the video
  // that brings 40 + 250 = 290.
  w.tap(w.first<ShopMore>());
  w.answer(true);
  EXPECT_EQ(count_of(w.calls(), "AdService.ShowRewardedVideo"), 1);
  w.ad_event("RewardedVideoCompleted");
  EXPECT_EQ(w.read(save_key::money), 290);
}

}  // namespace
}  // namespace hopland
