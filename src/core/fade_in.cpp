#include "core/fade_in.hpp"

#include "core/easing.hpp"
#include "core/screen_fade.hpp"
#include "platform/room.hpp"

namespace hopland {

void FadeIn::create() {
  alpha = 1;
  fade = fade_step(room().speed);
}

void FadeIn::end_step() {
  alpha = approach(alpha, 0, fade);
  if (alpha == 0) remove();
}

void FadeIn::draw(Canvas& canvas) { draw_black_cover(canvas, whole_scene(room()), alpha); }

}  // namespace hopland
