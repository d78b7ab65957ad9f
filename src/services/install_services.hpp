#pragma once
#include "platform/game.hpp"
#include "services/services_config.hpp"

namespace hopland {

enum class AdBackend {
  Scripted,  // the headless runner and tests: answers come from the script
  Local,     // the window: the local network on iOS and Android, none elsewhere
};

// Hands the outside services to the game: the configuration, the modal
// panels, the advertising service (as AdService, and as its own type), the
// game-services client (kept beside the save), the in-game dialogs when the
// game runs on them, and a ServicesHost in every room built from now on.
// Then, as the game starts, signs in to the game services when not signed in
// (the scripted machine's player is signed in from the start).
void install_services(Game& game, ServicesConfig config, AdBackend ads);

}  // namespace hopland
