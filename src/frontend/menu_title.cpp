#include "frontend/menu_title.hpp"

#include <cmath>

#include "core/mobile_display.hpp"
#include "core/save_access.hpp"
#include "core/save_indices.hpp"
#include "core/save_keys.hpp"
#include "platform/room.hpp"
#include "player/figure_drawing.hpp"

namespace hopland {

namespace {
double ease_onto(double value, double target, double fraction, double snap) {
  value += (target - value) * fraction;
  return std::abs(target - value) < snap ? target : value;
}
}  // namespace

// --- Title ---

void Title::create() {
  target_y = y;
  frame = 0;
  frame_speed = kFrameSpeed;
}

// Once every object of the room has been made, so the view is the one the
// display set-up gave the room, whatever the layout's order: the camera
// then starts one view height above where it rests.
void Title::room_start() {
  View& v = room().view;
  x = v.x + v.w / 2;
  y = v.y - kStartAbove * v.h;
  view_rest_y = v.y;
  v.y = view_rest_y - v.h;
}

// After every other object has moved, so the camera settles with the title.
void Title::end_step() {
  y = ease_onto(y, target_y, kTitleEase, kSnap);
  View& v = room().view;
  v.y = ease_onto(v.y, view_rest_y, kViewEase, kSnap);
}

void Title::settle() {
  y = target_y;
  room().view.y = view_rest_y;
}

void Title::animation_end() {
  frame = 0;
  frame_speed = 0;
  set_countdown(kRestCountdown, kRestSeconds * room().speed);
}

void Title::countdown(int index) {
  if (index == kRestCountdown) frame_speed = kFrameSpeed;
}

// --- Cloud ---

void Cloud::create() {
  Random& random = game().random();
  speed_x = random.uniform(2 * kMaxSpeed) - kMaxSpeed;
  const double s = kMinScale + random.uniform(1 - kMinScale);
  xscale = yscale = s;
  frame_speed = 0;
}

// --- MenuCharacter ---

void MenuCharacter::create() {
  SaveStore::Opening save(save_store(*this));
  player = read_index(save, saved_index::player);
  hat = read_index(save, saved_index::hat);
  suit = read_index(save, saved_index::suit);
}

void MenuCharacter::step() { pose_frame_ = std::fmod(pose_frame_ + kFrameSpeed, kIdleFrames); }

void MenuCharacter::draw(Canvas& canvas) {
  const Outfit outfit{static_cast<int>(player), static_cast<int>(hat), static_cast<int>(suit)};
  draw_outfit(canvas, sprites(), outfit, FigurePose::Idle, std::floor(pose_frame_), x, y, kScale,
              facing >= 0, alpha);
}

void MenuCharacter::fields(FieldVisitor& v) {
  v.field("player", player);
  v.field("hat", hat);
  v.field("suit", suit);
  v.field("facing", facing);
}

// --- MenuView ---

void MenuView::create() {
  const PlatformInfo& platform = game().platform();
  if (!platform.is_phone()) return;
  fit_layout_to_display(room(), platform, room().width, room().height, LayoutAnchor::Bottom);
}

}  // namespace hopland
