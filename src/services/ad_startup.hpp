#pragma once
#include "platform/game.hpp"

namespace hopland {

// Prepares the advertising service, each time the menu room starts. Until
// the player has answered the consent question ("gdpr" at -1) nothing is
// called, so no advertisement loads before consent. Otherwise: the test
// devices, the consent (0 when refused, else 1), then on Android and iOS the
// platform's interstitial and rewarded-video units, each only when its ready
// flag is 0. A game without an advertising service does nothing.
void prepare_advertising(Game& game);

}  // namespace hopland
