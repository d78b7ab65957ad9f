/*
 * Steps the sign's opacity between 1 and 0 and snaps it to the exact end at each turn, so rounding
 * errors cannot pile up over many blinks.
 */
#include "results/hint_double_jump.hpp"

namespace hopland {

void DoubleJumpHint::create() {
  alpha = 1;
  frame_speed = 0;
}

void DoubleJumpHint::step() {
  if (start_fade == 1) {
    alpha -= fade;
    if (alpha <= kTolerance) {
      alpha = 0;
      start_fade = 0;
    }
  } else {
    alpha += fade;
    if (alpha >= 1 - kTolerance) {
      alpha = 1;
      start_fade = 1;
    }
  }
}

void DoubleJumpHint::fields(FieldVisitor& v) {
  v.field("fade", fade);
  v.field("start_fade", start_fade);
}

}  // namespace hopland
