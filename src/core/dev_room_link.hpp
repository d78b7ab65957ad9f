#pragma once
#include <string>

#include "platform/instance.hpp"

namespace hopland {

// A plain tappable box that leads to room `rm` through a Transition, so a
// room without its real menu can still be left. Its layout rectangle is the
// box; `text` is its label (the target's name when empty).
class DevRoomLink final : public Instance {
 public:
  std::string rm;
  std::string text;

  void touch_press(const Pointer& pointer) override;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override {
    v.field("rm", rm);
    v.field("text", text);
  }

 private:
  bool used_ = false;  // one tap, one transition
};

}  // namespace hopland
