#pragma once
#include "platform/instance.hpp"

namespace hopland {

// The floor switch that clears laser barriers. While the player stands on
// it, it shows its pressed frame and each frame removes the Laser nearest
// to it and the LaserCrash nearest to it, so holding it clears a row of
// lasers one after the other. It only works while the first-placed laser of
// a kind lies less than kReach to its right (or anywhere to its left).
class DeactivateLaser final : public Instance {
 public:
  static constexpr double kReach = 1800;

  void create() override;
  void contact(Instance& player) override;

 private:
  void clear_one(const char* type);
};

}  // namespace hopland
