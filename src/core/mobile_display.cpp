#include "core/mobile_display.hpp"

#include "platform/game.hpp"
#include "platform/room.hpp"

namespace hopland {

void scrMobileSetup(Game& game) {
  game.log_call("device.double_tap_as_double_click(false)");
  game.log_call("device.keep_screen_awake(true)");
}

void scrMobileDisplay(Room& room, const PlatformInfo& platform) {
  if (platform.display_w <= 0 || platform.display_h <= 0) return;
  View& v = room.view;
  v.port_w = platform.display_w;
  v.port_h = platform.display_h;
  v.w = kMobileViewWidth;
  v.h = kMobileViewWidth * platform.display_h / platform.display_w;
  v.y = room.height - v.h;
}

}  // namespace hopland
