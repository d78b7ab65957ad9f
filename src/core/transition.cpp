#include "core/transition.hpp"

#include "core/screen_fade.hpp"
#include "platform/room.hpp"

namespace hopland {

void Transition::create() {
  alpha = 0;
  fade = fade_step(room().speed);
}

// Runs after every other per-frame update, so the room keeps playing under
// the fade. When two buttons start transitions in the same frame both fade
// and the first to ask wins: the game keeps the first change of a frame.
void Transition::end_step() {
  alpha += fade;
  if (alpha > kChangeAt && !asked_) {
    asked_ = true;
    game().goto_room(rm);
  }
}

void Transition::draw(Canvas& canvas) { draw_black_cover(canvas, whole_scene(room()), alpha); }

}  // namespace hopland
