#include "core/fade_out.hpp"

#include "core/easing.hpp"
#include "core/screen_fade.hpp"
#include "platform/room.hpp"

namespace hopland {

void FadeOut::create() {
  alpha = 0;
  fade = fade_step(room().speed);
}

void FadeOut::end_step() { alpha = approach(alpha, kTarget, fade); }

// One view wide and two views tall from the view's corner, so it still covers
// the screen while the view slides down.
void FadeOut::draw(Canvas& canvas) {
  const View& v = room().view;
  draw_black_cover(canvas, Box{v.x, v.y, v.x + v.w, v.y + 2 * v.h}, alpha);
}

}  // namespace hopland
