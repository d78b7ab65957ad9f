#pragma once
#include "platform/instance.hpp"

namespace hopland {

// The candy: makes the player big. It slides to the right without ever
// turning, through walls, and falls off edges.
class PowerUp final : public Instance {
 public:
  static constexpr double kSlide = 3.5;
  static constexpr double kFall = 0.5;
  static constexpr int kBlinkFrames = 30;
  void create() override;
  void step() override;
  void contact(Instance& other) override;
};

// The burst a taken candy leaves where it was.
class CandyExplosion final : public Instance {
 public:
  void create() override;
  void animation_end() override { remove(); }
};

// One more life; slides like the candy but stands on ground a little below
// it, and turns back where a wall stands in its way.
class ExtraLife final : public Instance {
 public:
  static constexpr double kGroundProbe = 5;
  static constexpr double kSlide = PowerUp::kSlide;
  static constexpr int kMaxLift = 32;  // how deep a landing can have sunk it
  double heading = 1;                  // 1 right, -1 left
  void create() override;
  void step() override;
  void contact(Instance& other) override;
};

// The throwing power-up, shown in the look of the throwing power the
// player has chosen in the shop.
class PowerupShoot final : public Instance {
 public:
  void create() override;
  void contact(Instance& other) override;
};

// Invincibility for 900 frames. It leaps out of its brick and falls through
// everything; a star the player misses is lost.
class Star final : public Instance {
 public:
  static constexpr int kInvincibleFrames = 900;
  static constexpr double kStarPitch = 1.1;
  void create() override;
  void step() override;
  void contact(Instance& other) override;
};

}  // namespace hopland
