#pragma once
#include "platform/instance.hpp"

namespace hopland {

// Draws the room's backdrop art side by side across the whole room, moving
// at a twentieth of the camera's speed so it reads as far away.
class ScrollingBackdrop final : public Instance {
 public:
  void create() override;
  void draw(Canvas& canvas) override;

 private:
  SpriteId art_ = kNoSprite;
};

}  // namespace hopland
