#pragma once
#include "platform/platform_info.hpp"

namespace hopland {

// How large the display's pixels are on the device. Phones and tablets do
// not tell the game their size in millimetres, so it assumes the density of
// a typical device of the display's kind: a screen closer to square than
// 16:10 is a tablet, anything longer a phone. The figures lean to the dense
// side of each kind, so a target sized from them is never smaller on the
// device than it was meant to be.
inline constexpr double kMillimetresPerInch = 25.4;

[[nodiscard]] bool is_tablet_shape(const PlatformInfo& platform);
// Pixels per inch of the display: 0 on the desktop, where the window, not
// the display, decides how large things are.
[[nodiscard]] double display_pixels_per_inch(const PlatformInfo& platform);
[[nodiscard]] double display_pixels_per_mm(const PlatformInfo& platform);

}  // namespace hopland
