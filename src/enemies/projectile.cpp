#include "enemies/projectile.hpp"

#include <cmath>

#include "core/created_types.hpp"
#include "platform/audio.hpp"
#include "platform/game.hpp"
#include "platform/optional_types.hpp"
#include "platform/random.hpp"
#include "platform/room.hpp"

namespace hopland {

void Projectile::create() {
  const Look l = look();
  hp = l.hp;
  death = 0;
  set_sprite(std::string(l.sprite));
  frame = 0;
  frame_speed = kFrameSpeed;
  xscale = yscale = kScale;
  if (sprite == kNoSprite) local_box = l.fallback_box;
  contact_kinds = bit(Kind::Solid) | bit(Kind::Player);
  set_countdown(kRemovalCountdown, l.lifetime);
  aim();
}

void Projectile::room_start() {
  if (!aimed_) aim();
}

void Projectile::face(double dir) { xscale = dir < 0 ? -kScale : kScale; }

void Projectile::aim() {
  if (const Instance* player = room().first(Kind::Player))
    head_for(player->x, player->y, kAimSpeed);
}

void Projectile::head_for(double tx, double ty, double speed) {
  const double dx = tx - x, dy = ty - y;
  const double length = std::hypot(dx, dy);
  aimed_ = true;
  if (length == 0) return;
  speed_x = dx / length * speed;
  speed_y = dy / length * speed;
}

void Projectile::countdown(int index) {
  if (index == kRemovalCountdown) expire();
}

void Projectile::contact(Instance& other) {
  if (other.is(Kind::Player)) {
    // Re-armed on every frame of contact: it goes a moment after it leaves
    // the player, so one throw hits once the player's damaged period allows.
    if (const int t = look().after_touch; t > 0) set_countdown(kRemovalCountdown, t);
    return;
  }
  hit_terrain(other);
}

void Dynamite::aim() {
  const Instance* player = room().first(Kind::Player);
  if (!player) return;
  head_for(player->x, player->y - kAimAbove, game().random().irandom_range(kSlowest, kFastest));
  gravity = kGravity;
}

void Dynamite::explode() {
  // A stick can meet two pieces of terrain in one frame; it blows up once.
  if (exploded_) return;
  exploded_ = true;
  room().change_type(*this, created_type::kExplosion);
}

void AlienFireball::create() {
  Projectile::create();
  bounce = 0;
}

void AlienFireball::countdown(int index) {
  if (index == kBounceCountdown)
    bounce = 0;
  else
    Projectile::countdown(index);
}

void AlienFireball::hit_terrain(Instance& terrain) {
  if (bounce != 0) return;
  // A piece well above or below is a floor or a ceiling; one at its own
  // height is a wall. Terrain comes as rows of tiles whose origin is their
  // top-left corner, so the row's middle stands for where the piece lies: a
  // floor met from above is then always "below", however big the fireball.
  const Box piece = terrain.box();
  const double level = piece.empty() ? terrain.y : (piece.top + piece.bottom) / 2;
  if (level > y + kLevelBand || level < y - kLevelBand)
    speed_y = -speed_y;
  else
    speed_x = -speed_x;
  bounce = 1;
  set_countdown(kBounceCountdown, kBounceRest);
}

void AlienFireball::destroyed() { create_if_registered(room(), created_type::kHitSpark, x, y); }

void AlienFireball::fields(FieldVisitor& v) {
  Enemy::fields(v);
  v.field("bounce", bounce);
}

void Explosion::create() {
  speed_x = speed_y = gravity = 0;
  set_sprite("explosion");
  frame = 0;
  frame_speed = kFrameSpeed;
  contact_kinds = 0;
  audio().play("sfx_damage", false);
}

}  // namespace hopland
