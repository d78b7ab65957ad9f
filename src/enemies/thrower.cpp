/*
 * Runs a thrower as a loop between two animations. The countdown rearms itself and starts the
 * throw art; step() then watches the frames to release the projectile and go back to idle. Once hp
 * runs out or death is set, step() changes the instance into the death form its row names.
 */
#include "enemies/thrower.hpp"

#include <cmath>
#include <string>

#include "enemies/projectile.hpp"
#include "platform/game.hpp"
#include "platform/random.hpp"
#include "platform/room.hpp"

namespace hopland {

void face_the_player(Instance& self, double& dir, double scale) {
  if (const Instance* player = self.room().first(Kind::Player)) {
    // With equal x neither test holds, so the old facing stays.
    if (dir == 1 && self.x > player->x)
      dir = -1;
    else if (dir == -1 && self.x < player->x)
      dir = 1;
  }
  self.xscale = dir < 0 ? -scale : scale;
}

void Thrower::create() {
  const ThrowerRow& r = *row_;
  dir = 1;
  death = 0;
  hp = r.hp;
  hsp = vsp = 0;
  set_sprite(std::string(r.sprite_idle));
  frame = 0;
  frame_speed = kFrameSpeed;
  xscale = yscale = kScale;
  if (sprite == kNoSprite) local_box = r.fallback_box;
  // A first wait of 0 never fires: such a thrower never throws.
  set_countdown(kThrowCountdown, r.first_throw_min + game().random().irandom(r.first_throw_range));
}

void Thrower::countdown(int index) {
  if (index != kThrowCountdown) return;
  // Rearmed as the throw starts, so the interval includes the throw animation: 150 for the
  // snowman, start to start.
  set_countdown(kThrowCountdown, row_->throw_interval);
  set_sprite(std::string(row_->sprite_throw));
  frame = 0;
}

bool Thrower::at_frame(int n) const {
  // For the miner, idle frames 3 and 5 must not count as throw frames.
  if (!row_->frames_of_any_animation && sprite != sprites().id(std::string(row_->sprite_throw)))
    return false;
  return shows_frame(n);
}

void Thrower::throw_projectile() {
  const ThrowerRow& r = *row_;
  // A snowman facing left (dir -1) releases at x - 90, y - 120.
  Instance& thrown = room().create(std::string(r.projectile), x + r.throw_dx * dir, y + r.throw_dy);
  if (auto* p = dynamic_cast<Projectile*>(&thrown)) p->face(dir);
}

void Thrower::step() {
  // The facing used here is the one the previous frame left.
  if (at_frame(row_->projectile_frame)) throw_projectile();
  if (at_frame(row_->idle_frame)) {
    set_sprite(std::string(row_->sprite_idle));
    frame = 0;
  }
  face_the_player(*this, dir, kScale);
  if (hp <= 0) death = 1;
  // The killer has awarded the points.
  if (death == 1) room().change_type(*this, std::string(row_->death_form));
}

void Thrower::fields(FieldVisitor& v) {
  Enemy::fields(v);
  v.field("dir", dir);
}

void SnowmanDeath::create() {
  set_sprite("snowman_dead");
  frame = 0;
  frame_speed = kFrameSpeed;
  contact_kinds = 0;
}

void MinerDeath::create() {
  set_sprite("miner_dead");
  frame = 0;
  frame_speed = Thrower::kFrameSpeed;
  contact_kinds = 0;
}

void MinerDeath::animation_end() {
  // It stays down: the last frame is held until the level ends.
  frame = frame_count() - 1;
  // Speed 0 keeps the animation from running on from the held frame.
  frame_speed = 0;
}

}  // namespace hopland
