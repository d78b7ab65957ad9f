#include "enemies/walker.hpp"

#include <cmath>

#include "platform/room.hpp"

namespace hopland {

std::unique_ptr<Instance> make_plain_walker(const WalkerRow& row) {
  return std::make_unique<Walker>(row);
}

void Walker::create() {
  const WalkerRow& r = *row_;
  walksp = truesp = r.walksp;
  jumpsp = r.jumpsp;
  grav = r.grav;
  accel = r.accel;
  animsp = r.animsp;
  hp = r.hp;
  spriteidle = r.sprites.idle;
  spriterun = r.sprites.run;
  spritejump = r.sprites.jump;
  spritedead = r.sprites.dead;
  hsp = vsp = motionspd = 0;
  dir = gotodir = -1;
  death = 0;
  // Back from an attack form the walker still faces the way it did; its
  // first step turns it.
  xscale = std::copysign(r.scale, xscale);
  yscale = r.scale;
  set_body();

  grounded = room().overlaps(*this, Kind::Solid, 0, 1) ? 1 : 0;
  shown_.clear();
  show(grounded == 1 ? spriteidle : spritejump);
  frame_speed = animsp;
}

void Walker::set_body() {
  // One body for every animation, so that starting to walk or jump never
  // pushes the walker into a wall or the floor.
  mask = sprites().id(spriteidle);
  if (mask == kNoSprite)
    local_box = row_->fallback_box;
  else
    local_box.reset();
}

void Walker::fields(FieldVisitor& v) {
  Enemy::fields(v);
  v.field("walksp", walksp);
  v.field("truesp", truesp);
  v.field("jumpsp", jumpsp);
  v.field("grav", grav);
  v.field("accel", accel);
  v.field("animsp", animsp);
  v.field("motionspd", motionspd);
  v.field("grounded", grounded);
  v.field("dir", dir);
  v.field("spriteidle", spriteidle);
  v.field("spriterun", spriterun);
  v.field("spritejump", spritejump);
  v.field("spritedead", spritedead);
}

void Walker::show(const std::string& animation) {
  // A role that shares its animation with the one shown carries on with it.
  if (animation == shown_) return;
  shown_ = animation;
  set_sprite(animation);
  frame = 0;
}

void Walker::face(double sign) { xscale = std::copysign(xscale, sign); }

}  // namespace hopland
