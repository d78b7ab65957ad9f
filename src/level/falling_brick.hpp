#pragma once
#include "platform/instance.hpp"

namespace hopland {

// Solid ground that gives way: once the player steps onto the right half of
// its top it starts to fall, slowly at first, and for good. The player
// leaving it has two air jumps to reach safety.
class FallingBrick final : public Instance {
 public:
  static constexpr double kFall = 0.1;
  static constexpr double kAirJumps = 2;
  static constexpr double kGoneBelow = 200;  // below the room's bottom edge

  double falling = 0;  // 1 once the player has stepped on it

  void create() override;
  void step() override;
  void fields(FieldVisitor& v) override { v.field("falling", falling); }
};

}  // namespace hopland
