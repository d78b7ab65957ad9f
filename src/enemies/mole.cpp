#include "enemies/mole.hpp"

#include <cmath>

#include "core/created_types.hpp"
#include "enemies/projectile.hpp"
#include "enemies/thrower.hpp"
#include "platform/game.hpp"
#include "platform/random.hpp"
#include "platform/room.hpp"

namespace hopland {

namespace {
// The body while the art is missing, art units from the feet.
constexpr Box kFallbackBox{-48, -100, 48, 0};
}  // namespace

void MoleForm::create() {
  set_sprite(art());
  frame = 0;
  frame_speed = kFrameSpeed;
  hp = 1;
  changed_ = false;
  xscale = std::copysign(kScale, xscale);
  yscale = kScale;
  // One body for every form, that of the surfacing art.
  mask = sprites().id("mole_appear");
  if (mask == kNoSprite)
    local_box = kFallbackBox;
  else
    local_box.reset();
}

void MoleForm::animation_end() {
  if (changed_ || removed()) return;
  changed_ = true;
  room().change_type(*this, next_form());
}

void MoleForm::fields(FieldVisitor& v) {
  v.field("hp", hp);
  v.field("dir", dir);
}

void MoleAppear::create() {
  MoleForm::create();
  // Each surfacing starts the generator afresh, from where it stands and
  // which mole it is, so that two moles do not surface in step.
  Random& random = game().random();
  random.reseed(random.next() ^ static_cast<std::uint64_t>(id()));
  x += random.irandom_range(-kWander, kWander);
}

void MoleAppear::step() {
  if (!room().overlaps(*this, Kind::Solid, kGroundLook, 1)) remove();
}

void MoleAttack::create() {
  MoleForm::create();
  dir = 1;
}

void MoleAttack::step() {
  // The facing left by the previous frame picks the throwing hand.
  if (shows_frame(kThrowFrame)) {
    Instance& rock = room().create(created_type::kRock, x + kThrowDx * dir, y + kThrowDy);
    if (auto* p = dynamic_cast<Projectile*>(&rock)) p->face(dir);
  }
  face_the_player(*this, dir, kScale);
}

}  // namespace hopland
