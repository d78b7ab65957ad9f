/*
 * Checks how the services' events change the two ready flags in the game state. The table test
 * posts an event into a running room that holds a Listener, lets one frame pass and compares both
 * flags with the row. The last test calls apply_ad_event directly and looks at its return value,
 * which tells whether the event was taken.
 */
#include <gtest/gtest.h>

#include "services_fixture.hpp"

namespace hopland {
namespace {

struct FlagCase {
  const char* event;
  double interstitial_before, video_before;
  double interstitial_after, video_after;
};

void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.event; }

class AdFlagsTest : public ::testing::TestWithParam<FlagCase> {};

// Through a listener in a live room: the event is posted and reaches it
// before the next frame, as every answer of the services does.
TEST_P(AdFlagsTest, EachEventSetsItsReadyFlag) {
  const FlagCase& c = GetParam();
  test::ServicesGame g;
  g.start({test::place("Listener", 0, 0)});
  game_state().interstitial_loaded = c.interstitial_before;
  game_state().video_loaded = c.video_before;
  AsyncEvent e;
  e.name = c.event;
  g.game().post_event(e);
  g.frames(1);
  EXPECT_EQ(game_state().interstitial_loaded, c.interstitial_after);
  EXPECT_EQ(game_state().video_loaded, c.video_after);
}

// Each advertising event starts with its own flag at the opposite of the expected value, so an
// ignored event fails: InterstitialShown goes from 1, 1 to 0, 1. The second flag must keep its
// value. Event names double as test names and so must be unique.
INSTANTIATE_TEST_SUITE_P(
    Events, AdFlagsTest,
    ::testing::Values(
        FlagCase{"InterstitialLoaded", 0, 1, 1, 1}, FlagCase{"InterstitialShown", 1, 1, 0, 1},
        FlagCase{"InterstitialLoadFailed", 1, 0, 0, 0}, FlagCase{"RewardedVideoLoaded", 1, 0, 1, 1},
        FlagCase{"RewardedVideoShown", 0, 1, 0, 0}, FlagCase{"RewardedVideoEnded", 1, 1, 1, 0},
        // the reward and every other answer leave both flags alone
        FlagCase{"RewardedVideoCompleted", 1, 1, 1, 1}, FlagCase{"DialogAnswered", 0, 1, 0, 1},
        FlagCase{"SomethingElse", 1, 0, 1, 0}),
    [](const auto& info) { return std::string(info.param.event); });

TEST(AdFlags, OnlyTheAdvertisingEventsAreTaken) {
  GameState s;
  for (auto name : {event_name::interstitial_loaded, event_name::interstitial_shown,
                    event_name::interstitial_load_failed, event_name::rewarded_video_loaded,
                    event_name::rewarded_video_shown, event_name::rewarded_video_ended})
    EXPECT_TRUE(apply_ad_event(AsyncEvent{std::string(name)}, s)) << name;
  // A false result marks an event as not an advertising one; the reward belongs here although its
  // name resembles the video events.
  EXPECT_FALSE(apply_ad_event(AsyncEvent{std::string(event_name::rewarded_video_completed)}, s));
  EXPECT_FALSE(apply_ad_event(AsyncEvent{std::string(event_name::dialog_answered)}, s));
}

}  // namespace
}  // namespace hopland
