#pragma once
#include "platform/instance.hpp"

namespace hopland {

// Darkens the view to black and stays, for layouts that end on black (no
// room change of its own).
class FadeOut final : public Instance {
 public:
  double alpha = 0;
  double fade = 0.05;

  // Its opacity climbs on past opaque and rests at 2.
  static constexpr double kTarget = 2;

  void create() override;
  void end_step() override;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override {
    v.field("alpha", alpha);
    v.field("fade", fade);
  }
};

}  // namespace hopland
