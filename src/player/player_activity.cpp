// Keeping a long level cheap on a phone: only the stretch around the camera
// is alive. A few kinds must act wherever they are: the pause icon and the
// on-screen controls, the bouncing used blocks, the piranhas (whose presence
// changes how stomping works), the turnaround markers that moving platforms
// steer by, whatever covers the whole screen (a fade stopped half-way
// would leave the level dark), and the pet, which would stand frozen where
// it fell behind. The stretch is measured from the view the level was laid
// out for, so a phone's closer view keeps the same objects alive at the
// same moments and a level plays the same on every display.
#include "core/game_state.hpp"
#include "platform/room.hpp"
#include "player/player.hpp"
#include "roles/enemy.hpp"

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
constexpr Kind kAlwaysOn[] = {Kind::Pause,      Kind::Controls, Kind::EmptyBlock, Kind::Piranha,
                              Kind::Turnaround, Kind::Screen,   Kind::Companion};
}  // namespace

void Player::activity_window() {
  if (game_state().pausa != 0) return;
  Room& r = room();
  r.deactivate_all(this);
  const double left = r.view.laid_out_left(r.width) - kWindowBehind;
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
