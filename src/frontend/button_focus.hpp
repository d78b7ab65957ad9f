#pragma once
#include <vector>

#include "platform/input.hpp"

namespace hopland {

class AnimatedButton;
class Room;

// The keyboard and the gamepad reach the buttons of a room through one
// highlight:
//   - the arrow keys, the D-pad or a push of the left stick move it to the
//     nearest button in that direction (straight lines are preferred: the
//     distance across the direction counts twice);
//   - Enter or pad button 0 presses the highlighted button, and letting go
//     runs its action, as a finger lifted over it would;
//   - nothing is highlighted until the first arrow or Enter: that press only
//     shows the highlight, on the button marked `default_focus` (else the
//     first button made), so a stray key never starts anything.
// The first button of the room that can take the highlight runs this rule
// for all of them in its start-of-frame update, before touches are handled.

// One frame's navigation: a step in x or y (-1, 0, 1) and the confirm edges.
struct FocusInput {
  int dx = 0, dy = 0;
  bool confirm_pressed = false, confirm_released = false;
  bool back_pressed = false;  // Escape, the platform's back key or pad B
};

inline constexpr double kStickPush = 0.5;  // how far the stick must lean to step

// `stick_x`, `stick_y` hold the stick's direction of the last frame, so that
// a push held for many frames steps once.
[[nodiscard]] FocusInput read_focus_input(const Input& input, int& stick_x, int& stick_y);

// The button the highlight moves to from `from` in direction (dx, dy), or
// null when no button lies that way. Ties go to the first in the list.
[[nodiscard]] AnimatedButton* focus_neighbour(const std::vector<AnimatedButton*>& buttons,
                                              const AnimatedButton& from, int dx, int dy);

// The buttons of the room that can take the highlight now, in id order.
[[nodiscard]] std::vector<AnimatedButton*> focusable_buttons(const Room& room);

void run_button_focus(AnimatedButton& leader);

}  // namespace hopland
