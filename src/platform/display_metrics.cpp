#include "platform/display_metrics.hpp"

#include <algorithm>

namespace hopland {

namespace {
// long side / short side below which a display is a tablet's (4:3, 3:2, 16:10)
constexpr double kTabletLongestShape = 1.65;
// iPhone 12 to 15: 460; dense Android phones: about 420; iPad: 264; Android
// tablets of 2048 x 1536 and more: about 320.
constexpr double kIosPhonePpi = 460, kAndroidPhonePpi = 420;
constexpr double kIosTabletPpi = 264, kAndroidTabletPpi = 320;
}  // namespace

bool is_tablet_shape(const PlatformInfo& p) {
  if (p.display_w <= 0 || p.display_h <= 0) return false;
  const double longest = std::max(p.display_w, p.display_h);
  const double shortest = std::min(p.display_w, p.display_h);
  return longest / shortest < kTabletLongestShape;
}

double display_pixels_per_inch(const PlatformInfo& p) {
  if (!p.is_phone()) return 0;
  const bool tablet = is_tablet_shape(p);
  if (p.os == OsKind::IOS) return tablet ? kIosTabletPpi : kIosPhonePpi;
  return tablet ? kAndroidTabletPpi : kAndroidPhonePpi;
}

double display_pixels_per_mm(const PlatformInfo& p) {
  return display_pixels_per_inch(p) / kMillimetresPerInch;
}

}  // namespace hopland
