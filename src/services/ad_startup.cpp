/*
 * Sets up the advertising service in order: the stored answer is read first, test devices and
 * consent are passed on next, and the units come last. A missing service, answer or set of units
 * ends it early.
 */
#include "services/ad_startup.hpp"

#include "core/game_state.hpp"
#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "services/ad_service.hpp"
#include "services/services_config.hpp"

namespace hopland {

namespace {
constexpr double kNotAnswered = -1;
}

void prepare_advertising(Game& game) {
  AdService* ads = game.find<AdService>();
  if (!ads) return;
  double gdpr = kNotAnswered;
  {
    // The inner scope ends this opening of the save before the service is called.
    SaveStore::Opening save(save_store(game));
    gdpr = save.read_number(save_key::gdpr, kNotAnswered);
  }
  if (gdpr == kNotAnswered) return;

  const ServicesConfig* found = game.find<ServicesConfig>();
  // Kept as a local because config may refer to it until the end of the function.
  const ServicesConfig fallback = found ? ServicesConfig{} : default_services_config();
  const ServicesConfig& config = found ? *found : fallback;
  ads->set_test_devices(config.test_devices_joined());
  ads->set_consent(gdpr == 0 ? 0 : 1);
  const AdUnits* units = config.units_for(game.platform().os);
  if (!units) return;
  if (game_state().interstitial_loaded == 0) ads->init_interstitial(units->interstitial);
  if (game_state().video_loaded == 0) ads->init_rewarded_video(units->rewarded_video);
}

}  // namespace hopland
