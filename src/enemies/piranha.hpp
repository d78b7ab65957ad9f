#pragma once
#include "enemies/walker.hpp"

namespace hopland {

// The leaping fish. It never walks (its top speed is 0); the ledge and wall
// rules make it leap high out of its pool, through terrain and without
// bumping blocks, and it falls back through everything but blocks. It lives
// below the room's bottom, where its pool is.
class Piranha final : public Walker {
 public:
  using Walker::Walker;

 protected:
  [[nodiscard]] bool bumps_ceiling() const override { return false; }
  [[nodiscard]] Kind lands_on() const override { return Kind::Block; }
  [[nodiscard]] bool dies_below_room() const override { return false; }
};

std::unique_ptr<Instance> make_piranha(const WalkerRow& row);

}  // namespace hopland
