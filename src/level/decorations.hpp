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

// Marks the end of the level: a flag pole with its flag down. Reaching it
// (raising the flag, finishing the level) is the level-completion code's,
// which replaces this marker when it arrives.
class Goal final : public Instance {
 public:
  void create() override {
    frame = 0;
    frame_speed = 0;
    if (!local_box && sprite == kNoSprite) local_box = Box{24, 0, 96, 256};
  }
};

}  // namespace hopland
