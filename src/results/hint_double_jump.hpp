#pragma once
#include "platform/instance.hpp"

namespace hopland {

// A blinking sign where a level wants the player to jump twice: its
// opacity falls by `fade` a frame from 1 to 0 and rises back to 1, and so
// on, a blink of 100 frames.
class DoubleJumpHint final : public Instance {
 public:
  // Repeated steps of 0.02 miss 0 and 1 by a rounding error.
  static constexpr double kTolerance = 1e-9;

  double fade = 0.02;
  double start_fade = 1;  // 1 while fading out, 0 while fading in

  void create() override;
  void step() override;
  void fields(FieldVisitor& v) override;
};

}  // namespace hopland
