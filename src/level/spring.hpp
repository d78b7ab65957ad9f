#pragma once
#include "platform/instance.hpp"

namespace hopland {

// A coiled spring on the ground. It stands still at its first frame until
// the player lands on it: the player's own contact starts the bounce
// animation (and launches the player); when the animation has played once
// the spring comes to rest at its first frame again.
class Spring final : public Instance {
 public:
  static constexpr double kScale = 0.5;

  void create() override;
  void animation_end() override;
};

}  // namespace hopland
