#pragma once
#include "platform/input.hpp"

namespace hopland {

// What the controls ask of the player in one frame.
struct PlayerControls {
  bool right = false;     // held
  bool left = false;      // held
  bool jump = false;      // pressed this frame
  bool jump_end = false;  // released this frame
  bool shoot = false;     // pressed this frame
  bool run = false;       // held (keyboard only)
};

// The dead zone of the left stick: it counts as a direction from here on.
inline constexpr double kStickDeadZone = 0.3;

// The keyboard (and the touch areas, which hold the same keys), then the
// first connected gamepad among slots 0 to 3 for whatever the keyboard left
// unset, through the player's bindings. By default the pad's face button 1
// (the bottom one) jumps and face button 3 (the left one) throws; holding
// it does not run, since running is the throw key held.
PlayerControls read_player_controls(const Input& input);

}  // namespace hopland
