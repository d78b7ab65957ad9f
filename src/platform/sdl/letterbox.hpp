#pragma once
#include <algorithm>
#include <cmath>

namespace hopland {

// Where the port sits inside an output of out_w x out_h pixels: as large as
// fits while keeping the port's shape, centred, with bars on the other axis.
struct Letterbox {
  int x = 0, y = 0, w = 0, h = 0;

  // Screen-layer units (0..view_w, 0..view_h) of an output pixel position.
  [[nodiscard]] double to_units_x(double px, double view_w) const {
    return w > 0 ? (px - x) * view_w / w : 0;
  }
  [[nodiscard]] double to_units_y(double py, double view_h) const {
    return h > 0 ? (py - y) * view_h / h : 0;
  }
};

inline Letterbox fit_letterbox(int port_w, int port_h, int out_w, int out_h) {
  if (port_w <= 0 || port_h <= 0 || out_w <= 0 || out_h <= 0) return {0, 0, out_w, out_h};
  // Compare aspect ratios in integers so an exact fit never loses a pixel.
  const long long lhs = static_cast<long long>(out_w) * port_h;
  const long long rhs = static_cast<long long>(out_h) * port_w;
  Letterbox box;
  if (lhs == rhs) return {0, 0, out_w, out_h};
  if (lhs > rhs) {  // output wider than the port: bars left and right
    box.h = out_h;
    box.w =
        std::max(1, static_cast<int>(std::lround(static_cast<double>(out_h) * port_w / port_h)));
  } else {  // output taller: bars above and below
    box.w = out_w;
    box.h =
        std::max(1, static_cast<int>(std::lround(static_cast<double>(out_w) * port_h / port_w)));
  }
  box.x = (out_w - box.w) / 2;
  box.y = (out_h - box.h) / 2;
  return box;
}

}  // namespace hopland
