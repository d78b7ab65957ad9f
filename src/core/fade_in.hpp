#pragma once
#include "platform/instance.hpp"

namespace hopland {

// Opens a room from black and removes itself once the picture is clear.
class FadeIn final : public Instance {
 public:
  double alpha = 1;
  double fade = 0.05;

  void create() override;
  void end_step() override;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override {
    v.field("alpha", alpha);
    v.field("fade", fade);
  }
};

}  // namespace hopland
