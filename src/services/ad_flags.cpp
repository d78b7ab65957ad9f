/*
 * Keeps the ready flags in step with advertising events, so they tell whether an advertisement can
 * be shown now.
 */
#include "services/ad_flags.hpp"

#include "services/service_ids.hpp"

namespace hopland {

bool apply_ad_event(const AsyncEvent& event, GameState& state) {
  const std::string& n = event.name;
  // A shown interstitial is used up and a failed load brought none, so both clear the flag.
  if (n == event_name::interstitial_shown || n == event_name::interstitial_load_failed) {
    state.interstitial_loaded = 0;
  } else if (n == event_name::interstitial_loaded) {
    state.interstitial_loaded = 1;
  } else if (n == event_name::rewarded_video_shown || n == event_name::rewarded_video_ended) {
    state.video_loaded = 0;
  } else if (n == event_name::rewarded_video_loaded) {
    state.video_loaded = 1;
  } else {
    return false;
  }
  return true;
}

}  // namespace hopland
