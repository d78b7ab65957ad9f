#pragma once
#include "platform/instance.hpp"

namespace hopland {

// A placed coin: taken by the player, or by the player's shot flying
// through it, exactly alike.
class Coin final : public Instance {
 public:
  void create() override;
  void contact(Instance& other) override;
};

// The coin that jumps out of a struck coin block. It is counted the moment
// it appears (the block has already rung the coin sound) and is only a
// picture afterwards.
class CoinPop final : public Instance {
 public:
  void create() override;
  void animation_end() override { remove(); }
};

}  // namespace hopland
