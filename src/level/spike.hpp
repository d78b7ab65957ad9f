#pragma once
#include "roles/enemy.hpp"

namespace hopland {

// The stinger an attacking bee drops. It falls under its own gravity,
// swings round to point down once and stays so, and hurts the player like
// any enemy does (it is of the Enemy kind): it can be stomped, shot or cut
// by a saw, and is gone then. It leaves the room for good far below. A
// level may place one with its gravity `grav` at 0: it then hangs where it
// is placed, a stinger stuck in the ceiling.
class Spike final : public Enemy {
 public:
  static constexpr double kGravity = 0.5;
  static constexpr double kSwing = 0.1;
  static constexpr double kGoneBelow = 3000;

  void create() override;
  void step() override;
  void animation_end() override;
  void fields(FieldVisitor& v) override;
};

}  // namespace hopland
