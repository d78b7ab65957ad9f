/*
 * Turns saved numbers into table indices, checking them as doubles before the cast to int.
 */
#include "core/save_indices.hpp"

#include <algorithm>
#include <cmath>

namespace hopland {

int as_index(double value, const SavedIndex& index) {
  if (!std::isfinite(value)) return index.fallback;
  const double lo = index.lo, hi = index.hi;
  // Levels round down, then clamp: 7.9 becomes 6 for a skill. Items are stricter: hat 2.5 gives 0.
  if (index.level) return static_cast<int>(std::clamp(std::floor(value), lo, hi));
  if (value < lo || value > hi || value != std::floor(value)) return index.fallback;
  return static_cast<int>(value);
}

int read_index(const SaveStore::Opening& save, const SavedIndex& index) {
  return as_index(save.read_number(index.key, index.fallback), index);
}

}  // namespace hopland
