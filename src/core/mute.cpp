#include "core/mute.hpp"

#include "core/easing.hpp"
#include "core/game_state.hpp"
#include "platform/room.hpp"

namespace hopland {

void Mute::create() {
  MuteToggle::create();
  const View& v = room().view;
  x = v.x + kOffsetX;
  rest_y_ = v.y + kOffsetY;
  y = v.y - v.h;
}

// While play runs again the climb speeds up each frame until it beats the
// easing back down.
void Mute::step() {
  MuteToggle::step();
  if (game_state().pausa == 0) {
    speed_y -= kLeaveAcceleration;
    if (y < kGoneAbove) remove();
  }
}

void Mute::place(double at_x, double rest_y, double scale) {
  x = at_x;
  rest_y_ = rest_y;
  xscale = yscale = scale;
}

void Mute::end_step() { y = smooth_approach(y, rest_y_, kEase); }

}  // namespace hopland
