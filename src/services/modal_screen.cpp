/*
 * Runs the front panel of the ModalStack frame by frame. step() advances the panel, turns the
 * frame's input into at most one choose(), and lets the stack drop a finished panel so that the
 * next can come forward. read_input() and draw_screen() both ask the panel for its buttons at the
 * view's current size, so taps are tested against the same layout that is drawn. The focus and the
 * armed press belong to the panel in seen_ and start over when another panel reaches the front.
 */
#include "services/modal_screen.hpp"

#include <algorithm>
#include <cmath>

#include "platform/game.hpp"
#include "platform/room.hpp"
#include "services/modal_stack.hpp"

namespace hopland {

namespace {
constexpr double kStickThreshold = 0.5;
}

ModalStack* ModalScreen::stack() const { return game().find<ModalStack>(); }

void ModalScreen::create() {
  depth = kDepth;
  touch_on_screen = false;
  ModalStack* s = stack();
  if (!s || (s->screen() != nullptr && s->screen() != this)) {
    remove();  // a screen stands already, or nothing could ever open here
    return;
  }
  // From here on ensure_screen() makes no second screen, and blocks_input() follows whether this
  // object is active.
  s->attach_screen(this);
  cover_view();
}

void ModalScreen::cover_view() {
  const View& v = room().view;
  // The position is the view's centre and the box reaches half a view each way: a view at 100 that
  // is 400 wide gives x = 300 and a box from -200 to 200.
  x = v.x + v.w / 2;
  y = v.y + v.h / 2;
  local_box = Box{-v.w / 2, -v.h / 2, v.w / 2, v.h / 2};
}

void ModalScreen::begin_step() { cover_view(); }
void ModalScreen::end_step() { cover_view(); }

int ModalScreen::read_input(ModalPanel& panel, int buttons) {
  const Input& in = input();
  int focus = static_cast<int>(focus_);
  // Adding `buttons` keeps the remainder from going negative: with 3 buttons, -1 from 0 gives 2.
  // It needs at least one button, which step() checks before calling.
  auto move = [&](int by) { focus = (focus + by + buttons) % buttons; };
  int chosen = -1;

  const int focus_before = focus;
  if (in.pressed(Key::Left) || in.pressed(Key::Up)) move(-1);
  if (in.pressed(Key::Right) || in.pressed(Key::Down)) move(+1);
  if (in.pressed(Key::Enter) || in.pressed(Key::Space)) chosen = focus;
  if (in.pressed(Key::Escape) && panel.cancel_button() >= 0) chosen = panel.cancel_button();

  if (const int slot = in.first_pad(); slot >= 0) {
    const Gamepad& pad = in.pad(slot);
    if (pad.buttons[kPadLeft].pressed || pad.buttons[kPadUp].pressed) move(-1);
    if (pad.buttons[kPadRight].pressed || pad.buttons[kPadDown].pressed) move(+1);
    // the stick moves the focus once each time it is pushed past the threshold
    const double axis = std::fabs(pad.axis_x) >= std::fabs(pad.axis_y) ? pad.axis_x : pad.axis_y;
    // Compared with the last frame's value, so 0.2 then 0.7 moves once, and holding 0.7 moves no
    // further until the stick drops below the threshold.
    if (axis >= kStickThreshold && last_axis_ < kStickThreshold) move(+1);
    if (axis <= -kStickThreshold && last_axis_ > -kStickThreshold) move(-1);
    last_axis_ = axis;
    if (chosen < 0 && pad.buttons[kPadA].pressed) chosen = focus;
    if (chosen < 0 && pad.buttons[kPadB].pressed && panel.cancel_button() >= 0)
      chosen = panel.cancel_button();
  }

  // Tested before the pointers are read, so a tap that shifts the focus does not count as key use.
  if (focus != focus_before || chosen >= 0) keyed_ = true;
  const View& v = room().view;
  const auto boxes = panel.buttons(v.w, v.h);
  auto button_at = [&](const Pointer& p) {
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i)
      if (boxes[static_cast<std::size_t>(i)].box.contains(p.x, p.y)) return i;
    return -1;
  };
  for (const Pointer& p : in.pointers()) {
    if (p.pressed) {
      const int b = button_at(p);
      if (b >= 0) {
        // A later press takes the arming over; releasing the earlier pointer then chooses nothing.
        armed_pointer_ = p.id;
        armed_button_ = b;
        focus = b;
      }
    }
    if (p.released && p.id == armed_pointer_) {
      // like every button of the game: it acts on release, over itself
      if (chosen < 0 && button_at(p) == armed_button_) chosen = armed_button_;
      armed_pointer_ = armed_button_ = -1;
    }
  }
  focus_ = focus;
  return chosen;
}

void ModalScreen::step() {
  ModalStack* s = stack();
  if (!s || !s->is_open()) {
    remove();
    return;
  }
  ModalPanel& panel = *s->front();
  if (&panel != seen_) {
    seen_ = &panel;
    focus_ = 0;
    keyed_ = false;
    armed_pointer_ = armed_button_ = -1;
  }
  panel.advance(1.0 / room().speed);
  const View& v = room().view;
  const int buttons = static_cast<int>(panel.buttons(v.w, v.h).size());
  // The button list is asked for anew each frame and may have shrunk: focus 2 with two buttons
  // left becomes 1.
  if (buttons > 0 && focus_ >= buttons) focus_ = buttons - 1;
  // the key or tap that opened the panel does not also answer it
  if (buttons > 0 && s->front_since() != game().frame_number()) {
    const int chosen = read_input(panel, buttons);
    if (chosen >= 0 && !panel.finished()) panel.choose(chosen);
  }
  if (panel.finished()) {
    // settle() destroys the panel, and a later one could be allocated at the same address;
    // clearing seen_ keeps it from inheriting this one's focus.
    seen_ = nullptr;
    s->settle();
  }
  if (!s->is_open()) remove();
}

// The focus shows from the start on the desktop, where keys are at hand; on
// a phone or tablet once a key or the pad has been used on the panel.
void ModalScreen::draw_screen(Canvas& canvas) {
  ModalStack* s = stack();
  if (!s || !s->is_open()) return;
  const ModalPanel& panel = *s->front();
  const View& v = room().view;
  panel.draw(canvas, v.w, v.h, sprites());
  // Until step() has met a new front panel, focus_ and armed_button_ still describe the one before
  // it.
  const bool ours = &panel == seen_;
  const bool show_focus = ours && (keyed_ || !game().platform().is_phone());
  const auto boxes = panel.buttons(v.w, v.h);
  for (int i = 0; i < static_cast<int>(boxes.size()); ++i)
    panel_style::draw_button(canvas, sprites(), boxes[static_cast<std::size_t>(i)],
                             show_focus && i == static_cast<int>(focus_),
                             ours && i == armed_button_);
}

void ModalScreen::room_end() {
  if (ModalStack* s = stack()) {
    s->detach_screen(this);
    s->abandon_all();
  }
}

// detach_screen() ignores a screen that is not the attached one, so a surplus screen leaves the
// standing one in place.
void ModalScreen::destroyed() {
  if (ModalStack* s = stack()) s->detach_screen(this);
}

}  // namespace hopland
