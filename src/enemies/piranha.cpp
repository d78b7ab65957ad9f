/*
 * Builds a piranha from its walker row; the caller owns it.
 */
#include "enemies/piranha.hpp"

namespace hopland {

std::unique_ptr<Instance> make_piranha(const WalkerRow& row) {
  return std::make_unique<Piranha>(row);
}

}  // namespace hopland
