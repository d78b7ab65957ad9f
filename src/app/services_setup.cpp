/*
 * Installs the outside services when a game is set up, choosing the ad backend by whether the run
 * is headless, and later passes ad events on to whichever backend is there.
 */
#include "app/services_setup.hpp"

#include "platform/instance.hpp"
#include "services/install_services.hpp"
#include "services/scripted_ads.hpp"

namespace hopland {

void provide_services(Game& game, const CommandLine& cl) {
  ServicesConfig config;
  try {
    config = load_services_config(game.data_dir() / "config" / "services.json");
  } catch (const ConfigError& e) {
    game.report_error(e.what());
    config = default_services_config();
  }
  install_services(game, std::move(config), cl.headless ? AdBackend::Scripted : AdBackend::Local);
}

void deliver_ad_event(Game& game, const std::string& event_name) {
  if (ScriptedAds* ads = game.find<ScriptedAds>())
    ads->deliver(event_name);
  else {
    // With no scripted network in the game, the event goes straight to the game's queue under its
    // name.
    AsyncEvent e;
    e.name = event_name;
    game.post_event(std::move(e));
  }
}

}  // namespace hopland
