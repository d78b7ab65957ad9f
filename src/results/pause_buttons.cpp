#include "results/pause_buttons.hpp"

#include "platform/room.hpp"
#include "player/touch_controls_layout.hpp"

namespace hopland {

namespace {
// The label sits right of the button's icon.
constexpr double kLabelOffsetX = 34;
}  // namespace

ButtonLook PauseButton::look() const {
  ButtonLook l;
  l.click_sound = false;
  const double s = ControlsFrame::of(room().view).scale;
  l.rest_scale = s;
  l.pressed_scale = 0.9 * s;
  l.unit = s;
  return l;
}

// The whole zone is the button, whatever its picture's edge.
void PauseButton::on_create() {
  const PauseMenu::Zone z = zone();
  const double hw = (z.right - z.left) / 2, hh = (z.bottom - z.top) / 2;
  local_box = Box{-hw, -hh, hw, hh};
}

void PauseResumeButton::on_create() {
  PauseButton::on_create();
  default_focus = 1;
}

PauseMenu* PauseButton::panel() const {
  auto* p = dynamic_cast<PauseMenu*>(room().find(panel_));
  return p && !p->removed() ? p : nullptr;
}

bool PauseButton::takes_input() const {
  const PauseMenu* p = panel();
  return visible && p && p->open();
}

void PauseButton::on_release() {
  if (PauseMenu* p = panel()) act(*p);
}

void PauseButton::draw(Canvas& canvas) {
  draw_button(canvas);
  if (sprite == kNoSprite) return;  // the plain face carries the label
  canvas.shadowed_text("font_large", label(), x + kLabelOffsetX * xscale, y, HAlign::Center,
                       VAlign::Middle, alpha, xscale);
}

}  // namespace hopland
