#pragma once
#include "platform/instance.hpp"

namespace hopland {

// Laser barriers of the alien base. Neither acts on its own: a Laser is a
// wall of light, solid like terrain, that bars the way until a
// DeactivateLaser switch clears it; a LaserCrash is a red beam that kills
// the player who runs into it, also until a switch clears it. Both are
// stretched to the gap they close with the layout's `yscale`.
class Laser final : public Instance {
 public:
  static constexpr double kShimmer = 0.3;
  void create() override { frame_speed = kShimmer; }
};

class LaserCrash final : public Instance {
 public:
  static constexpr double kCrackle = 0.3;
  void create() override;
  void contact(Instance& player) override;
};

}  // namespace hopland
