/*
 * Computes the straight-line gap between two boxes from their separate horizontal and vertical
 * gaps.
 */
#include "platform/geometry.hpp"

#include <cmath>

namespace hopland {

double Box::distance_to(const Box& o) const {
  const double dx = std::max({0.0, o.left - right, left - o.right});
  const double dy = std::max({0.0, o.top - bottom, top - o.bottom});
  return std::hypot(dx, dy);
}

}  // namespace hopland
