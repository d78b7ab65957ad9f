/*
 * Keeps one bit per run, each row starting on a fresh 64-bit word. Both ways of adding a rectangle
 * cut it to the picture's width and round it to runs; one shared step then clips the rows and sets
 * the bits.
 */
#include "platform/sdl/pixel_mask.hpp"

#include <algorithm>

namespace hopland {

void PixelMask::reset(int w, int h) {
  w_ = std::max(w, 0), h_ = std::max(h, 0);
  units_ = (w_ + kUnit - 1) / kUnit;
  words_ = (units_ + 63) / 64;
  bits_.assign(static_cast<std::size_t>(words_) * h_, 0);
}

void PixelMask::add(int u0, int u1, int y0, int y1) {
  u0 = std::max(u0, 0), u1 = std::min(u1, units_);
  y0 = std::max(y0, 0), y1 = std::min(y1, h_);
  if (u1 <= u0 || y1 <= y0) return;
  for (int y = y0; y < y1; ++y) {
    std::uint64_t* r = bits_.data() + static_cast<std::size_t>(y) * words_;
    for (int u = u0; u < u1;) {
      const int bit = u % 64, n = std::min(64 - bit, u1 - u);
      // Shifting a 64-bit value by 64 is undefined, so a full word has its own case.
      const std::uint64_t ones = n == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << n) - 1);
      r[u / 64] |= ones << bit;
      u += n;
    }
  }
}

void PixelMask::mark(const PixelRect& r) {
  if (r.w <= 0 || r.h <= 0) return;
  const int x0 = std::max(r.x, 0), x1 = std::min(r.x + r.w, w_);
  if (x1 <= x0) return;
  add(x0 / kUnit, (x1 + kUnit - 1) / kUnit, r.y, r.y + r.h);
}

void PixelMask::cover(const PixelRect& r) {
  if (r.w <= 0 || r.h <= 0) return;
  const int x0 = std::max(r.x, 0), x1 = std::min(r.x + r.w, w_);
  if (x1 <= x0) return;
  // The last run may be cut short by the picture's edge: it is inside when
  // the rectangle reaches that edge.
  const int u1 = x1 == w_ ? units_ : x1 / kUnit;
  // With x0 = 3 and x1 = 9 in a wider picture this adds run 1 only, where mark adds runs 0 to 2.
  add((x0 + kUnit - 1) / kUnit, u1, r.y, r.y + r.h);
}

}  // namespace hopland
