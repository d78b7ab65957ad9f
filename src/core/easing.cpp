#include "core/easing.hpp"

#include <algorithm>
#include <cmath>

namespace hopland {

double approach(double value, double target, double step) {
  if (value < target) return std::min(value + step, target);
  return std::max(value - step, target);
}

double smooth_approach(double value, double target, double factor) {
  const double diff = target - value;
  if (std::abs(diff) < 0.0005) return target;
  return value + diff * factor;
}

}  // namespace hopland
