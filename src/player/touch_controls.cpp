#include "player/touch_controls.hpp"

#include <algorithm>

#include "core/game_state.hpp"
#include "level/level_control.hpp"
#include "platform/room.hpp"

namespace hopland {

void ScreenControl::create() {
  dissapear = 0;
  frame_speed = 0;
}

void ScreenControl::begin_step() {
  if (dissapear == 1 && alpha > 0) alpha = std::max(0.0, alpha - kFadeStep);
}

void ScreenControl::notify(std::string_view what) {
  if (what == kDisappear) dissapear = 1;
}

void ScreenControl::room_end() { drop_areas(); }

void ScreenControl::destroyed() { drop_areas(); }

void ScreenControl::fields(FieldVisitor& v) {
  v.field("dissapear", dissapear);
  v.field("sx", sx);
  v.field("sy", sy);
}

void ScreenControl::place(const ControlsFrame& frame, ScreenPoint ref, ScreenCorner corner) {
  const ScreenPoint p = frame.place(ref, corner);
  sx = p.x;
  sy = p.y;
  scale = frame.scale;
}

void ScreenControl::own_area(const Box& area, Key key) {
  areas_.push_back(input().add_touch_area(area, key));
}

void ScreenControl::drop_areas() {
  for (int id : areas_) input().remove_touch_area(id);
  areas_.clear();
}

void Control::create() {
  ScreenControl::create();
  alpha = rest_alpha();
}

// While paused: at rest, where it stands on the screen, under the darkening.
void Control::draw(Canvas& canvas) {
  if (game_state().pausa != 1) return;
  const View& v = room().view;
  const double k = ref_scale() * scale;
  canvas.sprite(sprite, 0, v.x + sx, v.y + sy, k, k, 0, kWhite, alpha);
}

void Control::draw_screen(Canvas& canvas) {
  if (game_state().pausa != 0) return;
  const double k = ref_scale() * scale;
  canvas.sprite(sprite, live_frame(), sx, sy, k, k, 0, kWhite, live_alpha());
}

int KeyButton::live_frame() const { return input().held(key()) ? 1 : 0; }

int ControllerPad::live_frame() const {
  if (input().held(Key::Right)) return 1;
  if (input().held(Key::Left)) return 2;
  return 0;
}

double LetterKey::live_alpha() const { return input().held(key()) ? alpha / 2 : alpha; }

}  // namespace hopland
