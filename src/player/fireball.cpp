#include "player/fireball.hpp"

#include "core/created_types.hpp"
#include "core/game_state.hpp"
#include "core/save_access.hpp"
#include "core/save_indices.hpp"
#include "core/save_keys.hpp"
#include "platform/audio.hpp"
#include "platform/optional_types.hpp"
#include "platform/room.hpp"
#include "player/throw_looks.hpp"
#include "roles/enemy.hpp"

namespace hopland {

namespace {
// The box of a shot whose art is missing, about the size of the drawn ball.
constexpr Box kStandInBox{-24, -24, 24, 24};
}  // namespace

void Fireball::create() {
  {
    SaveStore::Opening save(save_store(*this));
    bullet = read_index(save, saved_index::bullet);
    fire = read_index(save, saved_index::fire_upgrade);
  }
  audio().play("sfx_laser", false);
  bulletpower = 1 + fire;
  set_countdown(kLifetimeCountdown, kLifetime);

  const ThrowLook& look = throw_look(bullet);
  set_sprite(look.sprite);
  frame = 0;
  frame_speed = kAnimationSpeed;
  // The thrower's facing, read while it is still throwing; the Player then
  // sets the speed in the same direction.
  const Instance* thrower = room().nearest(Kind::Player, x, y);
  const bool left = thrower && thrower->xscale < 0;
  xscale = left ? -look.scale : look.scale;
  yscale = look.scale;
  if (sprite == kNoSprite) local_box = kStandInBox;
  contact_kinds = bit(Kind::Solid) | bit(Kind::Enemy);
}

void Fireball::countdown(int index) {
  if (index == kLifetimeCountdown) remove();
}

void Fireball::contact(Instance& other) {
  if (other.is(Kind::Enemy)) {
    if (Enemy* enemy = as_enemy(other)) enemy->shot_hit(bulletpower, x);
    // every hit scores, whether it kills or not
    game_state().score += kHitPoints;
  }
  remove();
}

void Fireball::destroyed() { create_if_registered(room(), created_type::kHitSpark, x, y); }

void Fireball::fields(FieldVisitor& v) {
  v.field("bullet", bullet);
  v.field("fire", fire);
  v.field("bulletpower", bulletpower);
}

}  // namespace hopland
