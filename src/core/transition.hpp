#pragma once
#include <string>

#include "platform/instance.hpp"

namespace hopland {

// Fades the room to black, then goes to room `rm` (the current room's name
// restarts it). Every room change of the game goes through one, except the
// start-up move and the pause menu's jumps to the main menu.
class Transition final : public Instance {
 public:
  std::string rm;
  double alpha = 0;
  double fade = 0.05;

  // The room changes once alpha exceeds this: the 24th frame at 0.05 a
  // frame, the 13th at 0.1.
  static constexpr double kChangeAt = 1.2;

  void create() override;
  void end_step() override;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override {
    v.field("rm", rm);
    v.field("alpha", alpha);
    v.field("fade", fade);
  }

 private:
  bool asked_ = false;  // a failed change must not be asked for every frame
};

}  // namespace hopland
