#include "core/display_init.hpp"

#include "core/mobile_display.hpp"
#include "platform/game.hpp"
#include "platform/room.hpp"

namespace hopland {

void DisplayInit::create() {
  const PlatformInfo& platform = game().platform();
  if (!platform.is_phone()) return;
  scrMobileSetup(game());
  scrMobileDisplay(room(), platform);
}

}  // namespace hopland
