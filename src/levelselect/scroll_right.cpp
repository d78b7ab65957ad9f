#include "levelselect/scroll_right.hpp"

#include <algorithm>
#include <cmath>

#include "core/level_numbers.hpp"
#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "levelselect/level_tile.hpp"
#include "platform/room.hpp"
#include "services/modal_stack.hpp"

namespace hopland {

namespace {
std::vector<Instance*> scrolled_content(const Room& room) {
  std::vector<Instance*> all = room.all(Kind::LevelTile);
  const std::vector<Instance*> rest = room.all(Kind::ParentScrollRight);
  all.insert(all.end(), rest.begin(), rest.end());
  return all;
}

const Pointer* pointer_by_id(const Input& input, int id) {
  for (const Pointer& p : input.pointers())
    if (p.id == id) return &p;
  return nullptr;
}

// How close to the view's edge a highlighted tile may come before the list
// moves to show it.
constexpr double kFocusMargin = 70;
}  // namespace

double ScrollRight::opening_offset(double current_level) {
  if (current_level < 1 || current_level > kPlaceholderLevelNumber ||
      current_level != std::floor(current_level))
    return 0;
  const double columns = std::floor((current_level - 1) / 2);
  return -std::min(-kMinOffset, kColumnShift * columns);
}

void ScrollRight::create() {
  SaveStore::Opening save(save_store(*this));
  opening_ = opening_offset(save.read_number(save_key::current_level, 1));
}

// The content is laid out with the room, so the list opens once every
// object of the layout stands.
void ScrollRight::room_start() { open_once(); }

void ScrollRight::open_once() {
  if (opened_) return;
  opened_ = true;
  move_to(opening_);
}

double ScrollRight::max_offset() const {
  // a view wider than the room (a long phone) shows the list from its
  // laid-out place: it does not start pushed to the left
  return std::max(0.0, room().width - room().view.w);
}

void ScrollRight::move_to(double to) {
  const double d = to - offset;
  offset = to;
  if (d == 0) return;
  for (Instance* inst : scrolled_content(room())) {
    inst->x += d;
    room().moved(*inst);
  }
}

// Every press anywhere remembers the offset in every tile, so that the tile
// the finger comes up on can tell a tap from a drag.
void ScrollRight::begin_step() {
  open_once();
  bool press = false;
  for (const Pointer& p : input().pointers()) press = press || p.pressed;
  if (!press) return;
  for (Instance* inst : room().all(Kind::LevelTile))
    if (auto* tile = dynamic_cast<LevelTile*>(inst)) tile->viewx = offset;
}

void ScrollRight::step() {
  if (scroll == 1) {
    drag();
    return;
  }
  if (!input_blocked(*this)) {
    for (const Pointer& p : input().pointers()) {
      if (!p.pressed || !p.down) continue;
      scroll = 1;
      prevx = p.x;
      finger_ = p.id;
      break;
    }
  }
  glide();
  if (scroll == 0 && momentum <= 0) keep_focus_in_view();
}

void ScrollRight::drag() {
  const Pointer* p = pointer_by_id(input(), finger_);
  if (!p || !p->down) {
    prevx = 0;
    scroll = 0;
    finger_ = -1;
    return;
  }
  const double delta = p->x - prevx;
  momentum = std::round(std::abs(delta / 2));
  scrolldir = delta > 0 ? 1 : 0;
  move_to(std::clamp(offset + delta, kMinOffset, max_offset()));
  prevx = p->x;
}

void ScrollRight::glide() {
  if (usemomentum != 1 || momentum <= 0) return;
  double to = scrolldir == 1 ? offset + momentum : offset - momentum;
  momentum -= 1;
  if (to <= kMinOffset) {
    to = kMinOffset;
    momentum = 0;
  } else if (to >= max_offset()) {
    to = max_offset();
    momentum = 0;
  }
  move_to(to);
}

// The keyboard and the gamepad walk the highlight from tile to tile; the
// list follows it, so the highlighted tile is always in sight.
void ScrollRight::keep_focus_in_view() {
  for (Instance* inst : room().all(Kind::LevelTile)) {
    auto* tile = dynamic_cast<LevelTile*>(inst);
    if (!tile || tile->focused != 1) continue;
    const View& v = room().view;
    double shift = 0;
    if (tile->x < v.x + kFocusMargin) shift = v.x + kFocusMargin - tile->x;
    if (tile->x > v.x + v.w - kFocusMargin) shift = v.x + v.w - kFocusMargin - tile->x;
    if (shift != 0) move_to(std::clamp(offset + shift, kMinOffset, max_offset()));
    return;
  }
}

void ScrollRight::fields(FieldVisitor& v) {
  v.field("offset", offset);
  v.field("scroll", scroll);
  v.field("prevx", prevx);
  v.field("momentum", momentum);
  v.field("scrolldir", scrolldir);
  v.field("usemomentum", usemomentum);
}

}  // namespace hopland
