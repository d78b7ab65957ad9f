#pragma once
#include "level/block.hpp"

namespace hopland {

// Releases one coin and leaves a bouncing empty block.
class CoinBlock final : public Block {
 public:
  void create() override;

 protected:
  void react() override;
};

// Shatters under any player.
class Brick final : public Block {
 protected:
  void react() override;
};

// Shatters only under a big player. Struck by a small one it stays struck,
// and breaks by itself as soon as the player has grown.
class HardBrick final : public Block {
 protected:
  void react() override;
};

// Releases the candy to a small player and the throwing power to a big one.
class PowerUpBrick : public Block {
 protected:
  void react() override;
};

// The same, dressed as a coin block.
class PowerUpCoinBlock final : public PowerUpBrick {
 public:
  void create() override;
};

// Releases the throwing power whatever the player's size.
class ShootBrick final : public Block {
 protected:
  void react() override;
};

// Releases a star.
class StarBrick final : public Block {
 protected:
  void react() override;
};

}  // namespace hopland
