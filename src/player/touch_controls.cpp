/*
 * Fits the on-screen controls and their touch areas to the room's view, and draws them. A
 * placement measured on the reference screen becomes a screen position and areas when it is set,
 * and again at room start or in a frame's begin step if the computed frame has changed. create
 * must run before set_placement, because it reads the size factor the frame is built from. Drawing
 * depends on the pause state, so a control is drawn in one pass or the other.
 */
#include "player/touch_controls.hpp"

#include <algorithm>

#include "core/game_state.hpp"
#include "core/player_settings.hpp"
#include "platform/game.hpp"
#include "platform/room.hpp"
#include "roles/play_mode.hpp"

namespace hopland {

void ScreenControl::create() {
  dissapear = 0;
  frame_speed = 0;
  const PlayerSettings settings = saved_player_settings(game());
  size_ = settings.touch_size;
  opacity_ = settings.touch_opacity;
}

void ScreenControl::room_start() { keep_placed(); }

void ScreenControl::begin_step() {
  keep_placed();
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
  v.field("scale", scale);
  v.field("opacity", alpha);
}

void ScreenControl::set_placement(const ControlPlacement& placement) {
  // Areas are matched by index and a move passes no key, so the old ones must go before another
  // placement is used.
  drop_areas();
  placement_ = placement;
  has_placement_ = true;
  place(current_frame());
}

ControlsFrame ScreenControl::current_frame() const {
  return ControlsFrame::for_thumbs(room().view, game().platform(), size_);
}

void ScreenControl::keep_placed() {
  if (!has_placement_) return;
  const ControlsFrame frame = current_frame();
  // The frame holds the view's size and the scale, so comparing it catches a resize and a display
  // change alike.
  if (!(frame == placed_for_)) place(frame);
}

// How far a picture drawn at (x, y) must move to lie wholly on the screen.
ScreenPoint ScreenControl::shift_onto_screen(const ControlsFrame& frame, double px,
                                             double py) const {
  if (sprite == kNoSprite) return {};
  const Sprite& art = sprites().get(sprite);
  const double k = picture_scale() * frame.scale;
  const double left = px - art.origin_x * k, top = py - art.origin_y * k;
  const double right = left + art.width * k, bottom = top + art.height * k;
  auto shift = [](double low, double high, double size) {
    if (low < 0) return -low;
    // Moves back by the overhang, but never past the near edge: 1180 to 1300 on a 1280 screen
    // moves by -20, while a picture larger than the screen ends up aligned at 0.
    if (high > size) return std::max(size - high, -low);
    return 0.0;
  };
  return {shift(left, right, frame.width), shift(top, bottom, frame.height)};
}

// An area keeps its id when it moves, so a finger already on it holds on.
// A picture that the layout puts partly off this screen (layout 1's B key
// reaches 30 units below a 720-unit screen) comes back onto it, its areas
// with it.
void ScreenControl::place(const ControlsFrame& frame) {
  placed_for_ = frame;
  const ScreenPoint p = frame.place(placement_.ref, placement_.corner);
  const ScreenPoint d = shift_onto_screen(frame, p.x, p.y);
  sx = p.x + d.x;
  sy = p.y + d.y;
  scale = frame.scale;
  for (std::size_t i = 0; i < placement_.areas.size(); ++i) {
    const AreaPlacement& a = placement_.areas[i];
    const Box whole = frame.place(a.ref_box(), a.corner).moved(d.x, d.y);
    const Box shown = frame.on_screen(whole);
    // The centre is that of the uncut area: at scale 1 and unshifted, ButtonLeft's spans -50 to
    // 245, so ax is 97.5 although only 0 to 245 is shown.
    const double ax = (whole.left + whole.right) / 2, ay = (whole.top + whole.bottom) / 2;
    if (i < areas_.size())
      input().move_touch_area(areas_[i], shown, ax, ay);
    else
      areas_.push_back(input().add_touch_area(shown, a.key, ax, ay));
  }
}

void ScreenControl::drop_areas() {
  for (int id : areas_) input().remove_touch_area(id);
  // Emptying the list lets room_end and destroyed both run without removing an id twice.
  areas_.clear();
}

void Control::create() {
  ScreenControl::create();
  // Needs the base create first, which reads the opacity factor: 0.9 at a factor of 0.5 rests at
  // 0.45.
  alpha = rest_alpha() * opacity();
}

bool touch_controls_shown(const Input& input, const PlatformInfo& platform) {
  const InputSource source = input.last_source();
  if (source == InputSource::Pad) return false;
  return platform.is_phone() || source == InputSource::Finger;
}

bool Control::shown() const { return touch_controls_shown(input(), game().platform()); }

// While paused: at rest, where it stands on the screen, under the darkening.
void Control::draw(Canvas& canvas) {
  if (game_state().pausa != 1 || !shown()) return;
  // Room drawing uses room coordinates, so the view's corner is added to the screen position.
  const View& v = room().view;
  const double k = ref_scale() * scale;
  canvas.sprite(sprite, 0, v.x + sx, v.y + sy, k, k, 0, kWhite, alpha);
}

void Control::draw_screen(Canvas& canvas) {
  if (game_state().pausa != 0 || !shown()) return;
  const double k = ref_scale() * scale;
  canvas.sprite(sprite, live_frame(), sx, sy, k, k, 0, kWhite, live_alpha());
}

int KeyButton::live_frame() const { return input().held(key()) ? 1 : 0; }

int ControllerPad::live_frame() const {
  // Right wins when both arrows are held.
  if (input().held(Key::Right)) return 1;
  if (input().held(Key::Left)) return 2;
  return 0;
}

double LetterKey::live_alpha() const { return input().held(key()) ? alpha / 2 : alpha; }

}  // namespace hopland
