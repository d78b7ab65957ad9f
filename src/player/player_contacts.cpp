// What the player does to the things it touches, and what they do to it:
// enemies, springs, blocks struck from below and the platforms that carry it.
// Those objects are found by their kind and acted on through their roles.
#include "core/game_state.hpp"
#include "platform/audio.hpp"
#include "platform/room.hpp"
#include "player/player.hpp"
#include "roles/carrier.hpp"
#include "roles/enemy.hpp"
#include "roles/strikable.hpp"

namespace hopland {

namespace {
constexpr double kStompScore = 200;
constexpr double kSpringFrameSpeed = 0.5;
constexpr double kBlockPop = -5;
// How far below the feet a horizontal platform still carries the player.
constexpr double kRideReachH = 15;
// How close beside the player a horizontal platform may come in one move.
constexpr double kPushReach = 16;

double carry_x(Instance& platform) {
  const Carrier* c = as_carrier(platform);
  return c ? c->carry_speed().x : 0;
}
double carry_y(Instance& platform) {
  const Carrier* c = as_carrier(platform);
  return c ? c->carry_speed().y : 0;
}
}  // namespace

void Player::contact_enemy() {
  // One enemy a frame; another one overlapping is met in a later frame.
  Instance* enemy = room().overlapping(*this, Kind::Enemy);
  if (!enemy) return;
  // A piranha anywhere in the room lets the player stomp even while rising,
  // so that its leap from the pipe can be met from above.
  if (enemy->y > y && (vsp > 0 || room().exists(Kind::Piranha))) {
    if (Enemy* e = as_enemy(*enemy)) e->kill();
    game_state().score += kStompScore;
    bounce(jumpsp / 2);
  } else {
    take_hit();
  }
  if (invincible == 1) {
    if (Enemy* e = as_enemy(*enemy)) e->kill();
    game_state().score += kStompScore;
    bounce(jumpsp / 4);
  }
}

void Player::take_hit() {
  if (damaged != 0 || invincible != 0) return;
  audio().play("sfx_damage", false);
  hp -= 1;
  shoot = 0;
  damaged = 1;
  set_countdown(kDamageCountdown, kHitImmunityFrames);
}

void Player::bounce(double up) {
  vsp = up;
  thrown = 1;
}

void Player::contact_spring() {
  Instance* spring = room().overlapping(*this, Kind::Spring);
  if (!spring) return;
  spring->frame = 0;
  spring->frame_speed = kSpringFrameSpeed;
  audio().play("sfx_spring", false);
  vsp = jumpsp * 1.5;
  thrown = 1;
  jumps_used = jumps;
}

void Player::pop_from_block() {
  // A block bouncing under the feet throws the player up.
  Instance* block = room().overlapping(*this, Kind::Block, 0, 1);
  const Strikable* s = block ? as_strikable(*block) : nullptr;
  if (s && s->struck()) {
    vsp = kBlockPop;
    thrown = 1;
  }
}

void Player::ride_platforms() {
  if (room().exists(Kind::MovingPlatformH)) {
    speed_x = 0;
    if (room().overlaps(*this, Kind::MovingPlatformH, 0, kRideReachH)) {
      if (Instance* p = room().nearest(Kind::MovingPlatformH, x, y)) speed_x = carry_x(*p);
    } else {
      speed_x = push_from_platform();
    }
  }
  if (room().exists(Kind::MovingPlatformV)) {
    if (room().overlaps(*this, Kind::MovingPlatformV, 0, 1)) {
      Instance* p = room().nearest(Kind::MovingPlatformV, x, y);
      speed_y = p ? carry_y(*p) : 0;
      grav = 0;
    } else {
      speed_y = 0;
      grav = kGravity;
    }
  }
}

}  // namespace hopland

namespace hopland {

// A platform about to move into the player's side pushes it along, where
// there is room: otherwise it would leave the player inside its edge, held
// there by the landing rule and carried back and forth for good.
double Player::push_from_platform() const {
  const Box me = box();
  const Box near{me.left - kPushReach, me.top, me.right + kPushReach, me.bottom};
  for (Instance* p : room().all_overlapping_box(near, Kind::MovingPlatformH)) {
    const double xmov = carry_x(*p);
    if (xmov == 0 || p->box().overlaps(me) || !p->box().moved(xmov, 0).overlaps(me)) continue;
    if (room().overlapping_if(*this, Kind::Solid, xmov, 0,
                              [p](const Instance& s) { return &s != p; }))
      return 0;
    return xmov;
  }
  return 0;
}

}  // namespace hopland
