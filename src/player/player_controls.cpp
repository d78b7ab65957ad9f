#include "player/player_controls.hpp"

namespace hopland {

namespace {
constexpr int kJumpButton = kPadA;   // face button 1
constexpr int kThrowButton = kPadX;  // face button 3
}  // namespace

PlayerControls read_player_controls(const Input& input) {
  PlayerControls c;
  c.right = input.held(Key::Right);
  c.left = input.held(Key::Left);
  c.jump = input.pressed(Key::Space);
  c.jump_end = input.released(Key::Space);
  c.shoot = input.pressed(Key::Z);
  c.run = input.held(Key::Z);

  const int slot = input.first_pad();
  if (slot < 0) return c;
  const Gamepad& pad = input.pad(slot);
  c.right = c.right || pad.buttons[kPadRight].held || pad.axis_x >= kStickDeadZone;
  c.left = c.left || pad.buttons[kPadLeft].held || pad.axis_x <= -kStickDeadZone;
  c.jump = c.jump || pad.buttons[kJumpButton].pressed;
  c.jump_end = c.jump_end || pad.buttons[kJumpButton].released;
  c.shoot = c.shoot || pad.buttons[kThrowButton].pressed;
  return c;
}

}  // namespace hopland
