/*
 * Works out an object's collision box from its own local box or its art, and reaches the game's
 * services through the room it lives in. same_box_as_filed compares the very fields box() reads,
 * so a new input to box() must join both it and remember_filing, or an outdated filing would pass
 * as current.
 */
#include "platform/instance.hpp"

#include <cmath>

#include "platform/game.hpp"
#include "platform/room.hpp"

namespace hopland {

const std::string& Instance::type_name() const { return room_->game().types().get(type_).name; }

Game& Instance::game() const { return room_->game(); }
Input& Instance::input() const { return room_->game().input(); }
Audio& Instance::audio() const { return room_->game().audio(); }
const SpriteBank& Instance::sprites() const { return room_->game().sprites(); }

Box Instance::box() const {
  Box local;
  if (local_box) {
    local = *local_box;
  } else {
    const SpriteId m = mask != kNoSprite ? mask : sprite;
    // Without art or a room the box shrinks to the point (x, y).
    if (m == kNoSprite || !room_) return {x, y, x, y};
    const Sprite& s = sprites().get(m);
    local = {s.box.left - s.origin_x, s.box.top - s.origin_y, s.box.right - s.origin_x,
             s.box.bottom - s.origin_y};
  }
  double l = local.left * xscale, r = local.right * xscale;
  double t = local.top * yscale, b = local.bottom * yscale;
  // A negative scale turns the edges round: left -8 and right 10 at xscale -1 give 8 and -10,
  // swapped here to -10 and 8.
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  return {x + l, y + t, x + r, y + b};
}

bool Instance::same_box_as_filed() const {
  const FiledFrom& f = filed_from_;
  if (!f.valid || f.x != x || f.y != y || f.xscale != xscale || f.yscale != yscale ||
      f.sprite != sprite || f.mask != mask || f.local_box.has_value() != local_box.has_value())
    return false;
  // From here on both boxes are present or both absent, so the filed one can be dereferenced.
  if (!local_box) return true;
  const Box& a = *f.local_box;
  const Box& b = *local_box;
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void Instance::remember_filing() {
  filed_from_ = FiledFrom{x, y, xscale, yscale, sprite, mask, local_box, true};
}

int Instance::frame_count() const {
  if (sprite == kNoSprite || !room_) return 0;
  return static_cast<int>(sprites().get(sprite).frames.size());
}

void Instance::set_sprite(const std::string& name) { sprite = sprites().id(name); }

void Instance::remove() { room_->remove(*this); }

void Instance::draw(Canvas& canvas) {
  canvas.sprite(sprite, frame, x, y, xscale, yscale, angle, tint, alpha);
}

}  // namespace hopland
