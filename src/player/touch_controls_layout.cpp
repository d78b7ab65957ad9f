#include "player/touch_controls_layout.hpp"

#include <algorithm>

#include "platform/display_metrics.hpp"
#include "platform/room.hpp"

namespace hopland {

ControlsFrame ControlsFrame::of(const View& view) { return of_size(view.w, view.h); }

ControlsFrame ControlsFrame::of_size(double width, double height) {
  ControlsFrame f;
  f.width = width;
  f.height = height;
  f.scale = std::min(width / kRefWidth, height / kRefHeight);
  return f;
}

ControlsFrame ControlsFrame::for_thumbs(const View& view, const PlatformInfo& platform,
                                        double size) {
  ControlsFrame f = of(view);
  const double largest = std::min(view.w / kNeedWidth, view.h / kNeedHeight);
  const double px_per_mm = display_pixels_per_mm(platform);
  if (px_per_mm <= 0 || view.w <= 0 || view.port_w <= 0) {
    if (size != 1) f.scale = std::min(f.scale * size, largest);
    return f;
  }
  const double units_per_mm = px_per_mm * view.w / view.port_w;
  const double wanted = std::max(kRefUnitMm, kMinTargetMm / kSmallestTargetRef) * units_per_mm;
  const double smallest = kMinTargetMm / kSmallestTargetRef * units_per_mm;
  f.scale = std::min(std::max(wanted * size, smallest), largest);
  return f;
}

ScreenPoint ControlsFrame::place(ScreenPoint ref, ScreenCorner corner) const {
  const bool right = corner == ScreenCorner::TopRight || corner == ScreenCorner::BottomRight;
  const bool bottom = corner == ScreenCorner::BottomLeft || corner == ScreenCorner::BottomRight;
  return {right ? width - (kRefWidth - ref.x) * scale : ref.x * scale,
          bottom ? height - (kRefHeight - ref.y) * scale : ref.y * scale};
}

Box ControlsFrame::place(const Box& ref, ScreenCorner corner) const {
  const ScreenPoint tl = place(ScreenPoint{ref.left, ref.top}, corner);
  return {tl.x, tl.y, tl.x + ref.width() * scale, tl.y + ref.height() * scale};
}

Box ControlsFrame::on_screen(const Box& b) const {
  return {std::max(b.left, 0.0), std::max(b.top, 0.0), std::min(b.right, width),
          std::min(b.bottom, height)};
}

namespace {
constexpr ScreenCorner kBL = ScreenCorner::BottomLeft;
constexpr ScreenCorner kBR = ScreenCorner::BottomRight;
}  // namespace

// Layout 0 puts a big round button under each thumb; the areas are wider
// than the pictures so a thumb that drifts still holds its key. Layout 1 is
// a pad whose two halves are the arrows, and two keys whose areas are
// exactly their pictures. Layout 1 keeps below the line where a phone shows
// the player's feet (72 % of the screen's height) and wholly on the screen:
// the pad along the bottom left, B and A side by side at the bottom right.
std::vector<ControlPlacement> control_layout(double controls) {
  if (controls == kClassicControls)
    return {
        {"ControllerPad",
         {196, 608},
         kBL,
         {{Key::Left, 16, 528, 196, 184, kBL}, {Key::Right, 228, 528, 196, 184, kBL}}},
        {"KeyA", {1064, 512}, kBR, {{Key::Space, 1064, 512, 200, 200, kBR}}},
        {"KeyB", {848, 512}, kBR, {{Key::Z, 848, 512, 200, 200, kBR}}},
    };
  return {
      {"ButtonLeft", {100, 620}, kBL, {{Key::Left, -50, 470, 295, 295, kBL}}},
      {"ButtonRight", {300, 620}, kBL, {{Key::Right, 150, 470, 295, 295, kBL}}},
      {"ButtonJump", {1180, 620}, kBR, {{Key::Space, 985, 470, 200, 295, kBR}}},
      {"ButtonShoot", {980, 620}, kBR, {{Key::Z, 750, 470, 220, 295, kBR}}},
  };
}

ControlPlacement pause_control() {
  constexpr double w = ControlsFrame::kRefWidth;
  return {"Pause",
          {w - 100, 100},
          ScreenCorner::TopRight,
          {{Key::P, w - 163, 38, 127, 125, ScreenCorner::TopRight}}};
}

}  // namespace hopland
