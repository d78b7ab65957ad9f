#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "platform/sdl/sdl_direct_blits.hpp"

namespace hopland {

// A set of a picture's pixels, kept row by row in runs of kUnit pixels
// across: where a frame drew over its backdrop, or what opaque pieces will
// cover. Marking takes every run a rectangle reaches into; covering only the
// runs wholly inside it, so each errs on its own safe side.
class PixelMask {
 public:
  static constexpr int kUnit = 4;

  // A `w` x `h` picture, nothing in the set.
  void reset(int w, int h);
  // Adds every run `r` reaches into.
  void mark(const PixelRect& r);
  // Adds the runs wholly inside `r`.
  void cover(const PixelRect& r);
  // Calls `f(y, x0, x1)` for each stretch of row `y` from `x0` to `x1`
  // (pixels, cut to the picture) that is in this set (or, with `all`, in any
  // case) and not in `minus`, a mask of the same picture (or none).
  template <class F>
  void for_each_span(int y, bool all, const PixelMask* minus, F&& f) const {
    const std::uint64_t* in = row(y);
    const std::uint64_t* out = minus ? minus->row(y) : nullptr;
    int start = -1;  // the unit the stretch being followed starts at
    auto emit = [&](int end) {
      f(y, start * kUnit, std::min(end * kUnit, w_));
      start = -1;
    };
    for (int i = 0; i < words_; ++i) {
      std::uint64_t v = (all ? ~std::uint64_t{0} : in[i]) & (out ? ~out[i] : ~std::uint64_t{0});
      if (i == words_ - 1 && units_ % 64 != 0) v &= (std::uint64_t{1} << (units_ % 64)) - 1;
      for (int b = 0; b < 64;) {
        const std::uint64_t from_b = ~std::uint64_t{0} << b;
        const std::uint64_t next = start < 0 ? v & from_b : ~v & from_b;
        if (next == 0) break;
        b = std::countr_zero(next);
        if (start < 0)
          start = i * 64 + b;
        else
          emit(i * 64 + b);
      }
    }
    if (start >= 0) emit(units_);
  }
  [[nodiscard]] int width() const { return w_; }
  [[nodiscard]] int height() const { return h_; }

 private:
  [[nodiscard]] const std::uint64_t* row(int y) const {
    return bits_.data() + static_cast<std::size_t>(y) * words_;
  }
  // Adds runs [u0, u1) of rows [y0, y1).
  void add(int u0, int u1, int y0, int y1);

  int w_ = 0, h_ = 0, units_ = 0, words_ = 0;
  std::vector<std::uint64_t> bits_;
};

}  // namespace hopland
