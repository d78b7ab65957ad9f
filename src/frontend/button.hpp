#pragma once
#include <string>

#include "platform/instance.hpp"
#include "platform/tween.hpp"

namespace hopland {

// How one kind of animated button looks and sounds. The four kinds of the
// game differ only in their click sound and their drawing; a few buttons
// (the world arrows) also rest and press at other scales.
struct ButtonLook {
  enum class Drawing { Shadowed, Plain };
  bool click_sound = true;
  Drawing drawing = Drawing::Shadowed;
  double rest_scale = 1;
  double pressed_scale = 0.9;
  // The shadow is computed from the scale less this: the world arrows rest at
  // 1.5 and cast the shadow a 1.0 button casts.
  double shadow_scale_offset = 0;
  // The world arrows spin as the secondary button goes down, not up.
  bool spin_on_secondary_press = false;
  // The size the whole look is drawn at: a button shown at half size in a
  // narrow view rests at 0.5, presses to 0.45 and casts the shadow a
  // full-size button casts, halved.
  double unit = 1;
};

// Every tappable element of the game: a finger, the mouse, or the keyboard
// and gamepad through the focus highlight press it. Pressing shrinks it and
// tints it towards its highlight over 400 ms; letting go over it brings it
// back and runs its action. A press that slides off the button is cancelled,
// and a release that did not start on the button does nothing.
//
// Specific buttons extend one of the four kinds below and add their action
// in on_release (and their own setting up in on_create). The handlers the
// press feedback needs are final, so no button can forget to call them.
class AnimatedButton : public Instance {
 public:
  static constexpr double kFeedbackMs = 400;
  static constexpr double kSpinMs = 800;
  static constexpr double kSpinFrom = 360;
  static constexpr Easing kFeedbackEasing = Easing::QuadOut;  // never overshoots a colour
  static constexpr Easing kSpinEasing = Easing::BackOut;
  static constexpr double kHighlightMix = 0.25;  // own tint toward white
  static constexpr double kDrawMix = 0.75;       // drawn tint toward white
  // A button's own tint when its layout gives none: a warm gold, so that the
  // highlight reads on a white button.
  static constexpr Color kOwnTint{255, 178, 40};
  static constexpr const char* kClickSound = "sfx_coin";

  double pressed = 0;  // 1 while a finger, the mouse, Enter or pad A holds it
  double focused = 0;  // 1 while the keyboard and gamepad highlight is on it
  // The focus rule: the highlight can come to this button (0 for the pause
  // icon, which must not be reached by the arrows the player runs with).
  double focusable = 1;
  // Where the highlight appears when the first arrow or Enter is pressed.
  double default_focus = 0;
  // 1 for a screen's way back: Escape and the platform's back key press it.
  double goes_back = 0;

  void create() final;
  void room_start() final;
  void begin_step() final;
  void touch_press(const Pointer& pointer) final;
  void touch_release(const Pointer& pointer) final;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override;

  // The secondary (right) mouse button on the button: a spin.
  void secondary_press();
  void secondary_release();

  // Enter or pad A while focused; the frame loop's key handling calls them.
  void key_press();
  void key_release();
  // Escape or the back key on a screen's way back: its action, at once.
  void press_for_back();

  [[nodiscard]] virtual ButtonLook look() const { return {}; }
  [[nodiscard]] Color own_tint() const { return own_tint_; }
  [[nodiscard]] Color highlight_tint() const;
  // False while the button shows but must not react (a page it is not on).
  [[nodiscard]] virtual bool takes_input() const { return visible; }

  // The button drawn at its current scale, tint and angle, by its kind;
  // buttons that draw more (a label, a price) call it first.
  void draw_button(Canvas& canvas) const;

  [[nodiscard]] bool held_by_key() const { return key_down_; }

 protected:
  virtual void on_create() {}
  virtual void on_room_start() {}
  virtual void on_press() {}
  // The button's action: a release over the button that pressed it.
  virtual void on_release() {}
  // What a button without art shows as its face (the box is drawn plain).
  [[nodiscard]] virtual std::string fallback_label() const { return type_name(); }

 private:
  void show_pressed();
  void show_rest();
  void cancel_press();
  void follow_pointer();
  [[nodiscard]] Box rest_box() const;
  [[nodiscard]] bool blocked() const;

  Color own_tint_ = kOwnTint;
  int pointer_ = -1;       // the pointer holding it down, -1 when none
  bool key_down_ = false;  // held down by Enter or pad A
  int scale_tween_ = 0, tint_tween_ = 0, spin_tween_ = 0;
  // The left stick's last direction, for the highlight to step once per push.
  int stick_x_ = 0, stick_y_ = 0;
  friend void run_button_focus(AnimatedButton& leader);
};

// The common button: clicks as it is pressed.
class CommonButton : public AnimatedButton {};

// A button of the shop's scrolling lists: silent, and hidden while the
// shop shows its skills page (the shop's list buttons say when, through
// hidden_on_page).
class ScrollButton : public AnimatedButton {
 public:
  [[nodiscard]] ButtonLook look() const override;
  void draw(Canvas& canvas) override;
  [[nodiscard]] bool takes_input() const override;

 protected:
  [[nodiscard]] virtual bool hidden_on_page() const { return false; }
};

// Silent, drawn as the plain image at its scale, tint and angle.
class ClassicScrollButton : public AnimatedButton {
 public:
  [[nodiscard]] ButtonLook look() const override;
};

// Silent, shadowed.
class ScrollRightButton : public AnimatedButton {
 public:
  [[nodiscard]] ButtonLook look() const override;
};

}  // namespace hopland
