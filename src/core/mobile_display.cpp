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
  if (v.fitted) return;
  v.port_w = platform.display_w;
  v.port_h = platform.display_h;
  v.w = kMobileViewWidth;
  v.h = kMobileViewWidth * platform.display_h / platform.display_w;
  v.y = room.height - v.h;
  v.follow_at_y = kMobileFeetAt;
}

bool fit_layout_to_display(Room& room, const PlatformInfo& platform, double layout_w,
                           double layout_h, LayoutAnchor anchor) {
  if (platform.display_w <= 0 || platform.display_h <= 0 || layout_w <= 0 || layout_h <= 0)
    return false;
  View& v = room.view;
  v.port_w = platform.display_w;
  v.port_h = platform.display_h;
  const double aspect = static_cast<double>(platform.display_w) / platform.display_h;
  if (aspect >= layout_w / layout_h) {
    v.h = layout_h;
    v.w = layout_h * aspect;
  } else {
    v.w = layout_w;
    v.h = layout_w / aspect;
  }
  v.x = (layout_w - v.w) / 2;
  v.y = anchor == LayoutAnchor::Bottom ? layout_h - v.h : (layout_h - v.h) / 2;
  v.fitted = true;
  return true;
}

}  // namespace hopland
