/*
 * Gathers the keyboard and all connected pads into one FocusInput per frame, then applies it to
 * the room's buttons. The leader calls run_button_focus, which handles back first, then the
 * confirm release, then the highlight's move and the confirm press. The highlight itself is the
 * focused field of the buttons, while the stick's last direction is kept in the leader and updated
 * by each read.
 */
#include "frontend/button_focus.hpp"

#include <cmath>
#include <limits>

#include "frontend/button.hpp"
#include "platform/room.hpp"

namespace hopland {

namespace {
int stick_direction(double axis) {
  if (axis >= kStickPush) return 1;
  if (axis <= -kStickPush) return -1;
  return 0;
}

double centre_x(const Instance& b) {
  const Box box = b.box();
  // A button with an empty box is measured from its origin instead.
  return box.empty() ? b.x : (box.left + box.right) / 2;
}
double centre_y(const Instance& b) {
  const Box box = b.box();
  return box.empty() ? b.y : (box.top + box.bottom) / 2;
}
}  // namespace

FocusInput read_focus_input(const Input& input, int& stick_x, int& stick_y) {
  FocusInput f;
  // The first step of the frame wins and later ones are ignored: Left together with Up moves left
  // only, and the keyboard goes before the pads.
  auto step = [&](int dx, int dy) {
    if (f.dx == 0 && f.dy == 0) {
      f.dx = dx;
      f.dy = dy;
    }
  };
  if (input.pressed(Key::Left)) step(-1, 0);
  if (input.pressed(Key::Right)) step(1, 0);
  if (input.pressed(Key::Up)) step(0, -1);
  if (input.pressed(Key::Down)) step(0, 1);
  f.confirm_pressed = input.pressed(Key::Enter);
  f.confirm_released = input.released(Key::Enter);
  f.back_pressed = input.back_pressed();

  // Every connected pad steers the same highlight; the first one's stick
  // keeps the edge state.
  bool stick_read = false;
  for (int slot = 0; slot < kPadSlots; ++slot) {
    const Gamepad& pad = input.pad(slot);
    if (!pad.connected) continue;
    if (pad.buttons[kPadLeft].pressed) step(-1, 0);
    if (pad.buttons[kPadRight].pressed) step(1, 0);
    if (pad.buttons[kPadUp].pressed) step(0, -1);
    if (pad.buttons[kPadDown].pressed) step(0, 1);
    f.confirm_pressed = f.confirm_pressed || pad.buttons[kPadA].pressed;
    f.confirm_released = f.confirm_released || pad.buttons[kPadA].released;
    f.back_pressed = f.back_pressed || pad.buttons[kPadB].pressed;
    if (!stick_read) {
      stick_read = true;
      const int sx = stick_direction(pad.axis_x), sy = stick_direction(pad.axis_y);
      // the stronger lean wins, so a diagonal push steps one way only
      const bool horizontal = std::abs(pad.axis_x) >= std::abs(pad.axis_y);
      // A lean of 0.8 across and 0.6 down gives (1, 0); equal leans count as horizontal.
      const int nx = horizontal ? sx : 0, ny = horizontal ? 0 : sy;
      // Steps only on a new direction: a stick held right matches the stored (1, 0) and does
      // nothing, but swinging from right to down steps again.
      if ((nx != 0 || ny != 0) && (nx != stick_x || ny != stick_y)) step(nx, ny);
      // Stored even when centred, so the next push the same way counts as new.
      stick_x = nx;
      stick_y = ny;
    }
  }
  if (!stick_read) stick_x = stick_y = 0;
  return f;
}

AnimatedButton* focus_neighbour(const std::vector<AnimatedButton*>& buttons,
                                const AnimatedButton& from, int dx, int dy) {
  const double fx = centre_x(from), fy = centre_y(from);
  AnimatedButton* best = nullptr;
  double best_score = std::numeric_limits<double>::infinity();
  for (AnimatedButton* b : buttons) {
    if (b == &from) continue;
    const double ox = centre_x(*b) - fx, oy = centre_y(*b) - fy;
    const double along = ox * dx + oy * dy;
    if (along < 1) continue;  // not in that direction
    const double across = std::abs(ox * dy - oy * dx);
    // Going right, a button 100 units straight ahead scores 100 and beats one 60 ahead and 30
    // aside, which scores 60 + 2 * 30 = 120.
    const double score = along + 2 * across;
    if (score < best_score) {
      best_score = score;
      best = b;
    }
  }
  return best;
}

std::vector<AnimatedButton*> focusable_buttons(const Room& room) {
  std::vector<AnimatedButton*> out;
  for (Instance* inst : room.all(Kind::Button)) {
    auto* b = dynamic_cast<AnimatedButton*>(inst);
    // The order of this list matters: its front is the leader, and also the fallback start for the
    // highlight.
    if (b && b->focusable == 1 && b->takes_input()) out.push_back(b);
  }
  return out;
}

void run_button_focus(AnimatedButton& leader) {
  // Must be read once per frame, since reading moves the stored stick direction on and a second
  // read would miss the push.
  const FocusInput in = read_focus_input(leader.input(), leader.stick_x_, leader.stick_y_);
  const std::vector<AnimatedButton*> buttons = focusable_buttons(leader.room());

  // Escape, the back key or pad B: the screen's way back, if it has one.
  if (in.back_pressed)
    for (AnimatedButton* b : buttons)
      if (b->goes_back == 1) {
        b->press_for_back();
        // Only the first way back is pressed, even if several buttons are marked.
        break;
      }

  // Letting go of Enter releases whichever button it holds, even one the
  // highlight has left (that one cancels itself: see key_release).
  if (in.confirm_released)
    for (AnimatedButton* b : buttons)
      if (b->held_by_key()) b->key_release();

  if (in.dx == 0 && in.dy == 0 && !in.confirm_pressed) return;

  AnimatedButton* current = nullptr;
  // Keeps the first focused button in the list and clears the rest, so one highlight remains among
  // them.
  for (AnimatedButton* b : buttons) {
    if (b->focused == 1 && !current)
      current = b;
    else
      b->focused = 0;
  }
  if (!current) {
    // the first key only shows where the highlight is
    AnimatedButton* start = buttons.empty() ? nullptr : buttons.front();
    for (AnimatedButton* b : buttons)
      if (b->default_focus == 1) {
        start = b;
        break;
      }
    if (start) start->focused = 1;
    // Returning here keeps an Enter that only brought up the highlight from also pressing the
    // button.
    return;
  }
  if (in.dx != 0 || in.dy != 0) {
    if (AnimatedButton* next = focus_neighbour(buttons, *current, in.dx, in.dy)) {
      // Must come before key_release, which would otherwise run the action of the button being
      // left.
      current->focused = 0;
      if (current->held_by_key()) current->key_release();  // cancels: no longer focused
      next->focused = 1;
      current = next;
    }
  }
  // With an arrow and Enter in the same frame, the button just moved to is the one pressed.
  if (in.confirm_pressed) current->key_press();
}

}  // namespace hopland
