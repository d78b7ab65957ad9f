#pragma once
#include "platform/instance.hpp"

namespace hopland {

// Scenery whose only behaviour is its animation.
class Tomb final : public Instance {
 public:
  void create() override { frame_speed = 0; }
};

class Torch final : public Instance {
 public:
  void create() override { frame_speed = 0.2; }
};

// The flash where a shot ends.
class HitSpark final : public Instance {
 public:
  void create() override {
    frame = 0;
    if (sprite == kNoSprite) remove();
  }
  void animation_end() override { remove(); }
};

}  // namespace hopland
