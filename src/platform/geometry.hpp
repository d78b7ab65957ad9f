#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace hopland {

// An axis-aligned box in room units; right and bottom are exclusive.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;

  [[nodiscard]] double width() const { return right - left; }
  [[nodiscard]] double height() const { return bottom - top; }
  [[nodiscard]] bool empty() const { return right <= left || bottom <= top; }
  [[nodiscard]] bool overlaps(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  [[nodiscard]] bool contains(double x, double y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
  [[nodiscard]] Box moved(double dx, double dy) const {
    return {left + dx, top + dy, right + dx, bottom + dy};
  }
  // Gap between two boxes (0 when they touch or overlap).
  [[nodiscard]] double distance_to(const Box& o) const;
};

struct Color {
  std::uint8_t r = 255, g = 255, b = 255;
  friend bool operator==(const Color&, const Color&) = default;
};

// A position or index in doubles turned into an int: floored and held within
// [lo, hi], NaN counting as lo. Casting a double beyond the int range is
// undefined, and positions are doubles that game code may push anywhere.
[[nodiscard]] inline int floor_to_int(double v, int lo, int hi) {
  if (!(v > lo)) return lo;  // also NaN
  if (v >= hi) return hi;
  return static_cast<int>(std::floor(v));
}

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
// The shadow colour every text is drawn with first, two units down and right.
inline constexpr Color kTextShadow{64, 64, 64};

}  // namespace hopland
