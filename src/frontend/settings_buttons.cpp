/*
 * Draws the buttons of the settings card and passes each release on to the room's SettingsPanel,
 * which holds the settings. The buttons keep their page and a few numbers (an option, an action, a
 * direction) that the panel fills in when it makes them. The tabs, the toggle and the binding
 * cells ask the panel for its state at each draw, so they follow a change without being told. With
 * no panel in the room a release does nothing.
 */
#include "frontend/settings_buttons.hpp"

#include "frontend/key_capture.hpp"
#include "frontend/settings_panel.hpp"
#include "platform/room.hpp"

namespace hopland {

namespace {
constexpr Color kInk{43, 29, 46};
constexpr int kRestFrame = 0, kLitFrame = 1;

// The number is cut to an int and clamped before it indexes the table: -1 gives the first action,
// a number past the end the last one.
PlayAction action_of(double a) {
  return kPlayActions[static_cast<std::size_t>(
      std::clamp(static_cast<int>(a), 0, kPlayActionCount - 1))];
}
}  // namespace

// SettingsPanel::show_page sets visible from the button's page, so this one flag keeps the buttons
// of the other pages from taking input.
bool SettingsPanelButton::takes_input() const { return visible; }

void SettingsPanelButton::fields(FieldVisitor& v) {
  AnimatedButton::fields(v);
  v.field("page", page);
}

// Searched for at each call and not kept, so callers test the result for null.
SettingsPanel* SettingsPanelButton::panel() const { return room().first_of<SettingsPanel>(); }

void SettingsPanelButton::draw_label(Canvas& canvas, const std::string& text, bool light,
                                     double text_scale) const {
  // The absolute value keeps the text upright when xscale is negative. At xscale 1 and text_scale
  // 0.8, k is 0.8 and the text stands 1.6 above the button's centre.
  const double k = std::abs(xscale) * text_scale;
  if (light)
    canvas.shadowed_text("font_main", text, x, y - 2 * k, HAlign::Center, VAlign::Middle, alpha, k,
                         kWhite, kInk);
  else
    canvas.text("font_main", text, x, y - 2 * k, HAlign::Center, VAlign::Middle, kInk, alpha, k);
}

// --- tabs ---

void SettingsTab::fields(FieldVisitor& v) {
  SettingsPanelButton::fields(v);
  v.field("shows", shows);
}

void SettingsTab::draw(Canvas& canvas) {
  const SettingsPanel* p = panel();
  const bool chosen = p && p->page == shows;
  frame = chosen ? kLitFrame : kRestFrame;
  draw_button(canvas);
  constexpr const char* kNames[SettingsPanel::kPages] = {"OPTIONS", "CONTROLS", "CREDITS"};
  draw_label(canvas, kNames[std::clamp(static_cast<int>(shows), 0, SettingsPanel::kPages - 1)],
             chosen);
}

void SettingsTab::on_release() {
  if (SettingsPanel* p = panel()) p->show_page(static_cast<int>(shows));
}

// --- steps ---

void SettingsStep::fields(FieldVisitor& v) {
  SettingsPanelButton::fields(v);
  v.field("option", option);
  v.field("steps", steps);
}

void SettingsStep::draw(Canvas& canvas) {
  if (!visible) return;
  frame = steps > 0 ? kLitFrame : kRestFrame;
  draw_button(canvas);
  // The sign is written as text just when the button has no sprite.
  if (sprite == kNoSprite) draw_label(canvas, steps > 0 ? "+" : "-", false);
}

void SettingsStep::on_release() {
  if (SettingsPanel* p = panel()) p->step_option(static_cast<int>(option), steps > 0 ? 1 : -1);
}

// --- reduce flashing ---

void FlashingToggle::draw(Canvas& canvas) {
  if (!visible) return;
  const SettingsPanel* p = panel();
  // Without a panel the toggle shows OFF.
  const bool on = p && p->settings().reduce_flashing == 1;
  frame = on ? kLitFrame : kRestFrame;
  draw_button(canvas);
  // the label stands on the side the knob has left
  const double k = std::abs(xscale);
  const double lx = x + (on ? -22 : 22) * k;
  canvas.shadowed_text("font_main", on ? "ON" : "OFF", lx, y - 2 * k, HAlign::Center,
                       VAlign::Middle, alpha, k, kWhite, kInk);
}

void FlashingToggle::on_release() {
  if (SettingsPanel* p = panel()) p->toggle_flashing();
}

// --- bindings ---

void BindingCell::fields(FieldVisitor& v) {
  SettingsPanelButton::fields(v);
  v.field("action", action);
  v.field("pad", pad);
}

void BindingCell::draw(Canvas& canvas) {
  if (!visible) return;
  const SettingsPanel* p = panel();
  if (!p) return;
  const PlayAction a = action_of(action);
  // Both the action and the column must match, so of a row's two cells just the one being changed
  // lights up.
  const bool waiting = p->waiting_for(a, pad == 1);
  frame = waiting ? kLitFrame : kRestFrame;
  draw_button(canvas);
  const ControlBindings& b = p->settings().bindings;
  const std::string text = waiting    ? (pad == 1 ? "PRESS A BUTTON" : "PRESS A KEY")
                           : pad == 1 ? pad_button_label(b.pad_button(a))
                                      : key_code_label(b.key(a));
  // Both prompts pass the limit of ten characters (PRESS A KEY has 11) and are drawn at 0.8, as is
  // a long key name.
  draw_label(canvas, text, false, text.size() > 10 ? 0.8 : 1);
}

void BindingCell::on_release() {
  if (SettingsPanel* p = panel()) p->start_capture(action_of(action), pad == 1);
}

// --- restore ---

void RestoreControls::draw(Canvas& canvas) {
  if (!visible) return;
  draw_button(canvas);
  draw_label(canvas, "RESTORE DEFAULTS", true);
}

void RestoreControls::on_release() {
  if (SettingsPanel* p = panel()) p->restore_default_controls();
}

void CloseCredits::on_release() {
  if (SettingsPanel* p = panel()) p->show_page(SettingsPanel::kOptions);
}

}  // namespace hopland
