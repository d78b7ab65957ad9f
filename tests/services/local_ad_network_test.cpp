/*
 * Runs the simulated advertisement network by stepping frames and checks its slots, the events it
 * sends and the game_state() flags that follow them. The fixture asks for an interstitial and a
 * rewarded video in SetUp, so a test begins with both loading and time passes only through frames.
 * From there a slot becomes ready, is shown as a modal panel that blocks the game, and loads again
 * after closing. Other cases cover a room change in the middle of a video, loads that fail, and
 * platforms without this network.
 */
#include "services/local_ad_network.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/ad_panel.hpp"
#include "services/async_tickets.hpp"
#include "services_fixture.hpp"

namespace hopland {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Slot = LocalAdNetwork::Slot;

// The window's network on a phone: 1 s loads, 2 s interstitials, 3 s videos
// (test_config), at 60 frames a second.
class LocalAdNetworkTest : public ::testing::Test {
 protected:
  // The configuration comes in as a parameter because the game is built from it right here; a
  // derived fixture could not change it afterwards.
  explicit LocalAdNetworkTest(ServicesConfig config = test::test_config())
      : g(OsKind::Android, AdBackend::Local, std::move(config)) {}
  // The Listener must be in the room before the first load is asked for. The delays that the tests
  // wait out start counting here.
  void SetUp() override {
    g.start({test::place("Listener", 0, 0), test::place("GameButton", 0, 0)});
    ads().init_interstitial("and-inter");
    ads().init_rewarded_video("and-video");
  }
  LocalAdNetwork& ads() { return g.game().get<LocalAdNetwork>(); }
  // Rounds to the nearest frame, so 0.9 s is 54 frames and 1.1 s is 66. The added half keeps the
  // cast from losing a frame when the product falls just below a whole number.
  void seconds(double s) { g.frames(static_cast<int>(s * 60 + 0.5)); }
  test::ServicesGame g;
};

// 54 frames stay short of the 60 that a load takes, and 12 more bring it to 66. The tests keep
// such a margin on both sides, so they do not depend on the exact frame of the change.
TEST_F(LocalAdNetworkTest, LoadsAfterTheConfiguredDelay) {
  seconds(0.9);
  EXPECT_EQ(ads().interstitial(), Slot::Loading);
  EXPECT_EQ(game_state().interstitial_loaded, 0);
  seconds(0.2);
  EXPECT_EQ(ads().interstitial(), Slot::Ready);
  EXPECT_EQ(ads().video(), Slot::Ready);
  EXPECT_THAT(test::names_heard(), ElementsAre("InterstitialLoaded", "RewardedVideoLoaded"));
  EXPECT_EQ(game_state().interstitial_loaded, 1);
  EXPECT_EQ(game_state().video_loaded, 1);
}

TEST_F(LocalAdNetworkTest, AnInterstitialCoversTheGameUntilItsCountdownEndsAndItIsClosed) {
  seconds(1.1);
  ads().show_interstitial();
  g.frames(1);
  EXPECT_EQ(game_state().interstitial_loaded, 0) << "InterstitialShown";
  EXPECT_TRUE(input_blocked(g.game()));
  EXPECT_THAT(g.modals().front()->buttons(640, 360), IsEmpty())
      << "no close button before the countdown";
  g.t().input().key_event(Key::Escape, true);
  g.frames(1);
  g.t().input().key_event(Key::Escape, false);
  EXPECT_TRUE(g.modals().is_open()) << "escape cannot skip the countdown";

  seconds(2);
  // The close button appears when the countdown has run out, so the layout is asked for again
  // here.
  const auto buttons = g.modals().front()->buttons(640, 360);
  ASSERT_EQ(buttons.size(), 1u);
  const Box close = buttons[0].box;
  const double cx = (close.left + close.right) / 2, cy = (close.top + close.bottom) / 2;
  g.t().input().pointer_event(1, cx, cy, true, false);
  g.frames(1);
  g.t().input().pointer_event(1, cx, cy, false, true);
  g.frames(1);
  EXPECT_FALSE(g.modals().is_open());
  auto* button = g.game().room().first_of<test::GameButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->taps, 0) << "the tap on Close never reaches the game";

  // closed, the network loads the next one by itself
  EXPECT_EQ(ads().interstitial(), Slot::Loading);
  seconds(1.1);
  EXPECT_EQ(game_state().interstitial_loaded, 1);
}

// The video runs for 180 frames: 174 are not enough for the reward and 186 are. Completed and
// Ended are separate events with the same id, and the reward hangs on the first, so staying on the
// finished video must not send it again.
TEST_F(LocalAdNetworkTest, ARewardedVideoWatchedToItsEndRewardsOnceThenEnds) {
  seconds(1.1);
  test::heard().clear();
  const int id = ads().show_rewarded_video();
  // A started video returns an id above 0 and a refused one returns -1, so callers can tell them
  // apart without waiting for an event.
  ASSERT_GT(id, 0);
  EXPECT_EQ(ads().show_rewarded_video(), -1) << "one video at a time";
  seconds(2.9);
  EXPECT_THAT(test::names_heard(), ElementsAre("RewardedVideoShown"));
  seconds(0.2);
  seconds(5);  // the player lingers on the finished video
  ASSERT_THAT(test::names_heard(), ElementsAre("RewardedVideoShown", "RewardedVideoCompleted"));
  EXPECT_EQ(test::heard()[1].id, id);

  g.t().input().key_event(Key::Enter, true);
  g.frames(2);
  ASSERT_THAT(test::names_heard(),
              ElementsAre("RewardedVideoShown", "RewardedVideoCompleted", "RewardedVideoEnded"));
  EXPECT_EQ(test::heard()[2].id, id);
  EXPECT_EQ(game_state().video_loaded, 0);
  EXPECT_EQ(g.game().room().first_of<test::GameButton>()->keys, 0) << "enter closed the video only";
}

// Closed after 1 of its 3 seconds, the video sends Ended without Completed, so Ended alone must
// not be taken as earning the reward. The slot then refills by itself within the 5 seconds that
// follow.
TEST_F(LocalAdNetworkTest, AVideoClosedEarlyEndsWithoutAReward) {
  seconds(1.1);
  test::heard().clear();
  ads().show_rewarded_video();
  seconds(1);
  g.t().input().key_event(Key::Escape, true);
  g.frames(2);
  EXPECT_THAT(test::names_heard(), ElementsAre("RewardedVideoShown", "RewardedVideoEnded"));
  seconds(5);
  EXPECT_THAT(test::names_heard(),
              ElementsAre("RewardedVideoShown", "RewardedVideoEnded", "RewardedVideoLoaded"));
}

TEST_F(LocalAdNetworkTest, LeavingTheRoomDuringAVideoEndsItInTheNextRoom) {
  seconds(1.1);
  test::heard().clear();
  ads().show_rewarded_video();
  seconds(1);
  g.game().set_room_file("OtherRoom", test::fixture("services/rooms/other_room.tmj"));
  g.game().goto_room("OtherRoom");
  // One frame makes the room change and takes the panel away; the next delivers the Ended event,
  // which is then heard in the new room and not in the one that showed the video.
  g.frames(1);
  EXPECT_FALSE(g.modals().is_open());
  EXPECT_FALSE(input_blocked(g.game()));
  g.frames(1);
  ASSERT_THAT(test::names_heard(), ElementsAre("RewardedVideoShown", "RewardedVideoEnded"));
  EXPECT_EQ(test::heard()[1].room, "OtherRoom");
  seconds(5);
  EXPECT_THAT(test::names_heard(),
              ElementsAre("RewardedVideoShown", "RewardedVideoEnded", "RewardedVideoLoaded"))
      << "the next room's host keeps the network's time";
}

// A single frame is far too short for a load of 60, so the event can only be the ready slot
// answering again. It sets the cleared flag back to 1 without using up the advertisement.
TEST_F(LocalAdNetworkTest, AskingForAReadyAdvertisementAgainRepeatsItsAnswer) {
  seconds(1.1);
  test::heard().clear();
  game_state().video_loaded = 0;  // the answer went to a room that did not listen
  ads().init_rewarded_video("and-video");
  g.frames(1);
  EXPECT_THAT(test::names_heard(), ElementsAre("RewardedVideoLoaded"));
  EXPECT_EQ(game_state().video_loaded, 1);
}

class FailingNetworkTest : public LocalAdNetworkTest {
 protected:
  // Static because it runs while the base class is still waiting for its constructor argument,
  // before this object can be used.
  static ServicesConfig failing() {
    ServicesConfig c = test::test_config();
    c.local_ads.fail = true;
    return c;
  }
  FailingNetworkTest() : LocalAdNetworkTest(failing()) {}
};

TEST_F(FailingNetworkTest, ALoadThatFailsSaysSoForInterstitialsAndStaysSilentForVideos) {
  // Set by hand so that the 0 below proves the failure event clears the flag and did not merely
  // find it empty.
  game_state().interstitial_loaded = 1;
  seconds(1.1);
  EXPECT_THAT(test::names_heard(), ElementsAre("InterstitialLoadFailed"));
  EXPECT_EQ(game_state().interstitial_loaded, 0);
  EXPECT_EQ(ads().video(), Slot::Empty);
  // With nothing loaded, a video is refused with -1 and an interstitial simply does not open.
  EXPECT_EQ(ads().show_rewarded_video(), -1);
  ads().show_interstitial();
  EXPECT_FALSE(g.modals().is_open());
}

// A desktop game still has an AdService, one that refuses to show videos, so callers need no check
// for its absence. find() gives a null pointer for a service that was not registered.
TEST(LocalAdNetworkSetup, OnlyAPhoneGetsTheLocalNetwork) {
  test::ServicesGame desktop(OsKind::Other, AdBackend::Local);
  EXPECT_EQ(desktop.game().find<LocalAdNetwork>(), nullptr);
  ASSERT_NE(desktop.game().find<AdService>(), nullptr);
  EXPECT_EQ(desktop.game().get<AdService>().show_rewarded_video(), -1);
  test::ServicesGame phone(OsKind::IOS, AdBackend::Local);
  EXPECT_NE(phone.game().find<LocalAdNetwork>(), nullptr);
}

}  // namespace
}  // namespace hopland
