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
  s->attach_screen(this);
  cover_view();
}

void ModalScreen::cover_view() {
  const View& v = room().view;
  x = v.x + v.w / 2;
  y = v.y + v.h / 2;
  local_box = Box{-v.w / 2, -v.h / 2, v.w / 2, v.h / 2};
}

void ModalScreen::begin_step() { cover_view(); }
void ModalScreen::end_step() { cover_view(); }

int ModalScreen::read_input(ModalPanel& panel, int buttons) {
  const Input& in = input();
  int focus = static_cast<int>(focus_);
  auto move = [&](int by) { focus = (focus + by + buttons) % buttons; };
  int chosen = -1;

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
    if (axis >= kStickThreshold && last_axis_ < kStickThreshold) move(+1);
    if (axis <= -kStickThreshold && last_axis_ > -kStickThreshold) move(-1);
    last_axis_ = axis;
    if (chosen < 0 && pad.buttons[kPadA].pressed) chosen = focus;
    if (chosen < 0 && pad.buttons[kPadB].pressed && panel.cancel_button() >= 0)
      chosen = panel.cancel_button();
  }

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
    armed_pointer_ = armed_button_ = -1;
  }
  panel.advance(1.0 / room().speed);
  const View& v = room().view;
  const int buttons = static_cast<int>(panel.buttons(v.w, v.h).size());
  if (buttons > 0 && focus_ >= buttons) focus_ = buttons - 1;
  // the key or tap that opened the panel does not also answer it
  if (buttons > 0 && s->front_since() != game().frame_number()) {
    const int chosen = read_input(panel, buttons);
    if (chosen >= 0 && !panel.finished()) panel.choose(chosen);
  }
  if (panel.finished()) {
    seen_ = nullptr;
    s->settle();
  }
  if (!s->is_open()) remove();
}

void ModalScreen::draw_screen(Canvas& canvas) {
  ModalStack* s = stack();
  if (!s || !s->is_open()) return;
  const ModalPanel& panel = *s->front();
  const View& v = room().view;
  panel.draw(canvas, v.w, v.h);
  const auto boxes = panel.buttons(v.w, v.h);
  for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
    const PanelButton& b = boxes[static_cast<std::size_t>(i)];
    const bool focused = &panel == seen_ && i == static_cast<int>(focus_);
    canvas.rect(b.box, focused ? panel_style::kButtonFocus : panel_style::kButton);
    if (focused) canvas.rect({b.box.left - 2, b.box.top - 2, b.box.right + 2, b.box.bottom + 2}, kWhite, 1,
                           /*outline*/ true);
    canvas.shadowed_text(panel_style::kFont, b.label, (b.box.left + b.box.right) / 2,
                         (b.box.top + b.box.bottom) / 2, HAlign::Center, VAlign::Middle, 1,
                         std::min(1.0, b.box.height() / 40));
  }
}

void ModalScreen::room_end() {
  if (ModalStack* s = stack()) {
    s->detach_screen(this);
    s->abandon_all();
  }
}

void ModalScreen::destroyed() {
  if (ModalStack* s = stack()) s->detach_screen(this);
}

}  // namespace hopland
