// Keeping a long level cheap on a phone: only the stretch around the camera
// is alive. A few kinds must act wherever they are: the pause icon and the
// on-screen controls, the bouncing used blocks, the piranhas (whose presence
// changes how stomping works), the turnaround markers that moving platforms
// steer by, and whatever covers the whole screen (a fade stopped half-way
// would leave the level dark).
#include "core/game_state.hpp"
#include "enemies/enemy_signals.hpp"
#include "platform/room.hpp"
#include "player/player.hpp"

namespace hopland {

namespace {
constexpr double kWindowBehind = 600;  // left of the view, and above the room
constexpr double kWindowWidth = 3000;
// Below the room the window goes on: what falls out (debris, death effects,
// a missed star, falling bricks, the bee's spike, which lasts until y 3000)
// removes itself only some way down, and switched off on its way it would
// stay for good.
constexpr double kWindowBelowRoom = 4000;
constexpr double kReviveClearing = 1000;  // side of the square cleared round a revived player
constexpr Kind kAlwaysOn[] = {Kind::Pause,   Kind::Controls,   Kind::EmptyBlock,
                              Kind::Piranha, Kind::Turnaround, Kind::Screen};
}  // namespace

void Player::activity_window() {
  if (game_state().pausa != 0) return;
  Room& r = room();
  r.deactivate_all(this);
  const double left = r.view.x - kWindowBehind;
  r.activate_region(Box{left, -kWindowBehind, left + kWindowWidth, r.height + kWindowBelowRoom});
  for (Kind k : kAlwaysOn) r.activate_kind(k);
}

void Player::revive_clean_up() {
  const double h = kReviveClearing / 2;
  room().activate_region(Box{x - h, y - h, x + h, y + h});
  // the revived player starts in a cleared area
  kill_active_enemies(room());
}

}  // namespace hopland
