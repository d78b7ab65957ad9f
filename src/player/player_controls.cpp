/*
 * Keyboard and pad are merged field by field with OR, so neither device can cancel what the other
 * asks for. Player::step takes the result once a frame and may blank parts of it before moving.
 */
#include "player/player_controls.hpp"

namespace hopland {

PlayerControls read_player_controls(const Input& input) {
  PlayerControls c;
  c.right = input.held(Key::Right);
  c.left = input.held(Key::Left);
  c.jump = input.pressed(Key::Space);
  c.jump_end = input.released(Key::Space);
  c.shoot = input.pressed(Key::Z);
  c.run = input.held(Key::Z);

  const int slot = input.first_pad();
  // A negative slot means no pad, so the keyboard's answer must leave before the slot is used as
  // an index.
  if (slot < 0) return c;
  const Gamepad& pad = input.pad(slot);
  const ControlBindings& b = input.bindings();
  const Button& jump = pad.buttons[b.pad_button(PlayAction::Jump)];
  // Left and right can both come out true, say a held left key with the stick at 0.3;
  // run_and_brake then brakes.
  c.right =
      c.right || pad.buttons[b.pad_button(PlayAction::Right)].held || pad.axis_x >= kStickDeadZone;
  c.left =
      c.left || pad.buttons[b.pad_button(PlayAction::Left)].held || pad.axis_x <= -kStickDeadZone;
  c.jump = c.jump || jump.pressed;
  c.jump_end = c.jump_end || jump.released;
  c.shoot = c.shoot || pad.buttons[b.pad_button(PlayAction::Throw)].pressed;
  return c;
}

}  // namespace hopland
