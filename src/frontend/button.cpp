/*
 * Turns touches, keys and the focus highlight into one press cycle: take hold, shrink and tint,
 * then go back to rest and run on_release. At most one source holds a button, a pointer id in
 * pointer_ or the flag key_down_, because touch_press and key_press both refuse while either is
 * set. The release handlers clear the hold before they run the action; cancel_press clears it and
 * runs nothing. From begin_step, the first button in the focusable list also runs the focus rule
 * for the rest.
 */
#include "frontend/button.hpp"

#include "frontend/button_drawing.hpp"
#include "frontend/button_focus.hpp"
#include "frontend/key_capture.hpp"
#include "platform/audio.hpp"
#include "platform/room.hpp"
#include "services/modal_stack.hpp"

namespace hopland {

namespace {
// Until a button has its art it is a plain box that can still be pressed.
constexpr Box kPlainBox{-90, -45, 90, 45};

int start_spin(Instance& self) {
  // Jumping to 360 and easing to 0 makes one full turn that ends upright.
  self.angle = AnimatedButton::kSpinFrom;
  return self.game().tweens().start(self, TweenProperty::Angle, 0, AnimatedButton::kSpinMs,
                                    AnimatedButton::kSpinEasing);
}
}  // namespace

void AnimatedButton::create() {
  const ButtonLook l = look();
  xscale = yscale = l.rest_scale;
  tint = kWhite;
  angle = 0;
  if (sprite == kNoSprite && !local_box) local_box = kPlainBox;
  on_create();
}

void AnimatedButton::room_start() {
  pointer_ = -1;
  key_down_ = false;
  pressed = 0;
  show_rest();
  on_room_start();
}

Color AnimatedButton::highlight_tint() const {
  // With the default own tint 255, 178, 40, a quarter of the way to white gives 255, 197, 94.
  return mix_colour(own_tint_, kWhite, kHighlightMix);
}

// A dialog takes every input, and so does the settings screen while it waits
// for a key to bind.
bool AnimatedButton::blocked() const { return input_blocked(*this) || key_capture_waiting(room()); }

void AnimatedButton::show_pressed() {
  const ButtonLook l = look();
  if (l.click_sound) audio().play(kClickSound, false);
  scale_tween_ = game().tweens().start(*this, TweenProperty::Scale, l.pressed_scale, kFeedbackMs,
                                       kFeedbackEasing);
  tint_tween_ = game().tweens().start_tint(*this, highlight_tint(), kFeedbackMs, kFeedbackEasing);
}

void AnimatedButton::show_rest() {
  scale_tween_ = game().tweens().start(*this, TweenProperty::Scale, look().rest_scale, kFeedbackMs,
                                       kFeedbackEasing);
  tint_tween_ = game().tweens().start_tint(*this, kWhite, kFeedbackMs, kFeedbackEasing);
}

void AnimatedButton::cancel_press() {
  pointer_ = -1;
  key_down_ = false;
  pressed = 0;
  show_rest();
}

Box AnimatedButton::rest_box() const {
  // The box the button has at rest: a pressed button shrinks, but a finger
  // that stays where it pressed has not left it.
  const Box b = box();
  // Scales the current box back up about the origin: at 0.9 with a rest scale of 1, k is 1.11, so
  // an edge 81 units away counts as 90. A scale of 0 would divide by zero, hence the 1.
  const double k = xscale == 0 ? 1 : look().rest_scale / std::abs(xscale);
  return {x + (b.left - x) * k, y + (b.top - y) * k, x + (b.right - x) * k, y + (b.bottom - y) * k};
}

void AnimatedButton::begin_step() {
  // Comes before the blocked test, so a held press can still be cancelled while a dialog is open.
  if (pointer_ >= 0) follow_pointer();
  if (blocked() || focusable != 1 || !takes_input()) return;
  const std::vector<AnimatedButton*> buttons = focusable_buttons(room());
  if (!buttons.empty() && buttons.front() == this) run_button_focus(*this);
}

// A press that slides off the button, or whose pointer went away without
// coming up over it, is cancelled.
void AnimatedButton::follow_pointer() {
  const Pointer* held = nullptr;
  for (const Pointer& p : input().pointers())
    if (p.id == pointer_) held = &p;
  // A pointer that came up this frame passes, so that touch_release can still find its hold and
  // run the action.
  if (!held || (!held->down && !held->released)) {
    cancel_press();
    return;
  }
  double px = held->x, py = held->y;
  // Pointers are in view coordinates; a button placed in the room needs the view's corner added
  // before the comparison.
  if (!touch_on_screen) {
    px += room().view.x;
    py += room().view.y;
  }
  if (!rest_box().contains(px, py)) cancel_press();
}

void AnimatedButton::touch_press(const Pointer& pointer) {
  if (blocked() || !takes_input() || pointer_ >= 0 || key_down_) return;
  pointer_ = pointer.id;
  pressed = 1;
  show_pressed();
  on_press();
}

void AnimatedButton::touch_release(const Pointer& pointer) {
  if (pointer.id != pointer_) return;
  // The button returns to rest even if it became blocked during the press; only the action is
  // dropped.
  pointer_ = -1;
  pressed = 0;
  show_rest();
  if (blocked() || !takes_input()) return;
  on_release();
}

void AnimatedButton::key_press() {
  // Blocking is not tested here: begin_step tests it before it starts run_button_focus, which
  // makes this call.
  if (pointer_ >= 0 || key_down_) return;
  key_down_ = true;
  pressed = 1;
  show_pressed();
  on_press();
}

void AnimatedButton::key_release() {
  if (!key_down_) return;
  key_down_ = false;
  pressed = 0;
  show_rest();
  // run_button_focus clears focused before calling this when the highlight moves away, which turns
  // the release into a cancel.
  if (focused == 1 && !blocked() && takes_input()) on_release();
}

void AnimatedButton::press_for_back() {
  if (!blocked() && takes_input()) on_release();
}

void AnimatedButton::secondary_press() {
  if (look().spin_on_secondary_press) spin_tween_ = start_spin(*this);
}

void AnimatedButton::secondary_release() {
  if (!look().spin_on_secondary_press) spin_tween_ = start_spin(*this);
  // Also drops a hold by finger or key, so its later release runs no action.
  cancel_press();
}

void AnimatedButton::draw_button(Canvas& canvas) const {
  const ButtonLook l = look();
  if (sprite == kNoSprite) {
    draw_plain_button(canvas, *this, fallback_label(), l);
  } else if (l.drawing == ButtonLook::Drawing::Plain) {
    canvas.sprite(sprite, frame, x, y, xscale, yscale, angle, tint, alpha);
  } else {
    draw_shadowed(canvas, *this, l.shadow_scale_offset, l.unit);
  }
  // Drawn around the rest box, so the ring keeps its size while the button shrinks.
  if (focused == 1) draw_focus_ring(canvas, rest_box(), alpha);
}

void AnimatedButton::draw(Canvas& canvas) { draw_button(canvas); }

void AnimatedButton::fields(FieldVisitor& v) {
  v.field("pressed", pressed);
  v.field("focused", focused);
  v.field("focusable", focusable);
  v.field("default_focus", default_focus);
  v.field("goes_back", goes_back);
}

ButtonLook ScrollButton::look() const {
  ButtonLook l;
  l.click_sound = false;
  return l;
}

void ScrollButton::draw(Canvas& canvas) {
  if (!hidden_on_page()) draw_button(canvas);
}

// Being hidden on a page also takes the button out of focusable_buttons and makes touch_press
// ignore it.
bool ScrollButton::takes_input() const { return visible && !hidden_on_page(); }

ButtonLook ClassicScrollButton::look() const {
  ButtonLook l;
  l.click_sound = false;
  // Plain passes the tint to the canvas unmixed, without the shadow or the 75 % shift toward
  // white.
  l.drawing = ButtonLook::Drawing::Plain;
  return l;
}

ButtonLook ScrollRightButton::look() const {
  ButtonLook l;
  l.click_sound = false;
  return l;
}

}  // namespace hopland
