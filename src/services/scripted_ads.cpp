/*
 * Writes each advertising call to the game's log and leaves the answers to deliver(), which posts
 * them as events. show_rewarded_video() and deliver() share last_video_, which ties an answer to
 * its video.
 */
#include "services/scripted_ads.hpp"

#include "services/service_ids.hpp"

namespace hopland {

void ScriptedAds::set_test_devices(const std::string& ids) {
  game_.log_call("AdService.SetTestDevices " + ids);
}

void ScriptedAds::set_consent(int consent) {
  game_.log_call("AdService.SetConsent " + std::to_string(consent));
}

void ScriptedAds::init_interstitial(const std::string& unit_id) {
  game_.log_call("AdService.InitInterstitial " + unit_id);
}

void ScriptedAds::init_rewarded_video(const std::string& unit_id) {
  game_.log_call("AdService.InitRewardedVideo " + unit_id);
}

void ScriptedAds::show_interstitial() { game_.log_call("AdService.ShowInterstitial"); }

int ScriptedAds::show_rewarded_video() {
  // The first call returns 1 and leaves next_video_ at 2, so each showing has its own id.
  last_video_ = next_video_++;
  game_.log_call("AdService.ShowRewardedVideo");
  return last_video_;
}

void ScriptedAds::deliver(const std::string& name) {
  AsyncEvent event;
  event.name = name;
  const bool video_event = name == event_name::rewarded_video_shown ||
                           name == event_name::rewarded_video_ended ||
                           name == event_name::rewarded_video_completed;
  // A loaded event belongs to no showing and keeps the default id.
  if (video_event) event.id = last_video_;
  game_.log_call("AdEvent " + name);
  game_.post_event(std::move(event));
}

}  // namespace hopland
