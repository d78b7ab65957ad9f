// The player's frame, step by step: the controls, running, the horizontal
// wall test, jumping, the contacts, gravity, the ceiling and the floor,
// throwing, the pose, the room's edges, death and the platforms that carry
// the player. Each step sees what the steps before it did in this frame
// (a stomp's bounce is in vsp before gravity, the landing before the pose),
// and recorded sessions hold the game to this order.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/created_types.hpp"
#include "core/game_state.hpp"
#include "platform/optional_types.hpp"
#include "platform/room.hpp"
#include "player/player.hpp"
#include "roles/strikable.hpp"

namespace hopland {

namespace {
// Pixel stepping towards an obstacle never runs further than this, so a
// player already stuck in terrain cannot loop for ever.
constexpr int kMaxSteps = 256;
double sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
}  // namespace

bool Player::solid_below() const { return room().overlaps(*this, Kind::Solid, 0, 1); }

void Player::step() {
  // 0. A paused game freezes the player where it is.
  if (game_state().pausa == 1) {
    speed_x = speed_y = 0;
    frame_speed = 0;
    return;
  }
  // 1. The level's controller and the frame-skip governor never switch off.
  room().activate_kind(Kind::LevelControl);
  room().activate_kind(Kind::FrameSkipGovernor);
  // 2.
  apply_scale();
  // 3. The goal takes the controls away; the run key still counts.
  PlayerControls c = read_player_controls(input());
  if (stopcontrol == 1) c.right = c.left = c.jump = c.jump_end = c.shoot = false;
  // 4.
  walksp = c.run ? truesp * kRunFactor : truesp;
  // 5, 6.
  run_and_brake(c);
  // 7.
  collide_horizontally();
  // 8. Only the landing below says the player stands on something.
  grounded = 0;
  // 9. A bounce lasts until the player starts falling.
  if (vsp >= 0 && thrown == 1) thrown = 0;
  jump(c);                                // 10
  contact_enemy();                        // 11
  contact_spring();                       // 12
  short_jump(c);                          // 13
  pop_from_block();                       // 14
  if (grounded == 0) vsp += grav;         // 15
  bump_head();                            // 16
  land();                                 // 17
  fall();                                 // 18
  throw_shot(c);                          // 19
  animate();                              // 20
  keep_inside_room();                     // 21
  if (grounded == 1) jumps_used = jumps;  // 22
  if (die_if_due()) return;               // 23
  ride_platforms();                       // 24
}

void Player::apply_scale() {
  const double s = hp == 0 ? kSmallScale : kBigScale;
  xscale = dir == 0 ? -s : s;
  yscale = s;
}

void Player::run_and_brake(PlayerControls& c) {
  if (c.right && !c.left) {
    motionspd = std::min(motionspd + accel, walksp);
  } else if (c.left && !c.right) {
    motionspd = std::max(motionspd - accel, -walksp);
  } else {
    // both keys brake like neither
    c.right = c.left = false;
    motionspd *= 0.9;
  }
  if (motionspd > 0) {
    hsp = motionspd;
    dir = 1;
    xscale = std::abs(xscale);
  } else if (motionspd < 0) {
    hsp = motionspd;
    dir = 0;
    xscale = -std::abs(xscale);
  }
  if (!c.right && !c.left && motionspd >= -accel && motionspd <= accel) hsp = 0;
}

void Player::collide_horizontally() {
  // One-way platforms never stop sideways motion, but a player rising
  // through one beside a wall still meets the wall.
  const auto wall = [](const Instance& s) { return !s.is(Kind::OneWay); };
  if (room().overlapping_if(*this, Kind::Solid, hsp, 0, wall)) {
    if (hsp != 0) {
      const double s = sign(hsp);
      for (int i = 0; i < kMaxSteps && !room().overlapping_if(*this, Kind::Solid, s, 0, wall); ++i)
        x += s;
    }
    hsp = 0;
    motionspd = 0;
  }
  x += hsp;
}

void Player::jump(const PlayerControls& c) {
  if (c.jump && solid_below() && vsp == 0) {
    vsp = jumpsp;
    audio().play("sfx_jump", false);
  } else if (c.jump && jumps_used > 0 && grounded == 0 && thrown == 0) {
    // The air jump turns the player at once to full speed.
    if (c.left && !c.right)
      motionspd = -walksp;
    else if (c.right && !c.left)
      motionspd = walksp;
    vsp = jumpsp / 1.2;
    audio().play("sfx_doublejump", false);
    jumps_used -= 1;
  }
}

void Player::short_jump(const PlayerControls& c) {
  if (c.jump_end && grounded == 0 && thrown == 0 && vsp < -1) vsp /= 1.7;
}

void Player::bump_head() {
  if (vsp >= 0) return;
  if (!room().overlaps(*this, Kind::Solid, 0, vsp) || room().overlaps(*this, Kind::OneWay, 0, vsp))
    return;
  if (Instance* block = room().overlapping(*this, Kind::Block, 0, vsp))
    if (Strikable* s = as_strikable(*block)) s->strike();
  for (int i = 0; i < kMaxSteps && !room().overlaps(*this, Kind::Solid, 0, -1); ++i) y -= 1;
  vsp = 0;
}

void Player::land() {
  if (vsp < 0) return;
  // A one-way platform the player is inside, its top above the feet, does
  // not hold it up: that is how it drops through one it jumped into from
  // below. Whatever else lies under the feet, the ground beneath such a
  // platform included, still does.
  const std::vector<Instance*> inside = room().all_overlapping_box(box(), Kind::OneWay, this);
  const auto holds = [&](const Instance& s) {
    return std::none_of(inside.begin(), inside.end(),
                        [&](const Instance* o) { return o == &s && o->y < y; });
  };
  if (!room().overlapping_if(*this, Kind::Solid, 0, vsp + 1, holds)) return;
  for (int i = 0; i < kMaxSteps && !room().overlapping_if(*this, Kind::Solid, 0, 1, holds); ++i)
    y += 1;
  grounded = 1;
  vsp = 0;
}

void Player::fall() {
  y += vsp;
  // the cap holds from the next frame: this frame's move is already made
  if (vsp > kTerminalSpeed) vsp = kTerminalSpeed;
}

void Player::throw_shot(const PlayerControls& c) {
  if (!c.shoot || shoot_alarm > 0 || shoot != 1) return;
  shoot_alarm = kThrowBlockFrames;
  set_countdown(kThrowCountdown, 1);
  const double d = dir == 1 ? 1 : -1;
  if (Instance* shot = create_if_registered(room(), created_type::kFireball, x + 8 * d, y - 40))
    shot->speed_x = 12 * d;
}

void Player::animate() {
  if (grounded == 1 && std::abs(hsp) > 0.5) {
    set_pose(Pose::Run);
    frame_speed = std::max(0.1, 0.3 * std::abs(hsp) / walksp);
  } else if (grounded == 1) {
    set_pose(Pose::Idle);
    frame_speed = animsp;
  } else {
    set_pose(Pose::Jump);
    frame_speed = 0;
    frame = vsp < 0 ? 0 : (vsp > 2 ? 2 : 1);
  }
}

void Player::keep_inside_room() {
  const double lo = 5, hi = room().width - 5;
  if (x <= lo || x >= hi) {
    x = std::clamp(x, lo, hi);
    hsp = 0;
    motionspd = 0;
  }
}

bool Player::die_if_due() {
  // Past the goal (which took the controls) the level is won: a fall into
  // a pit under it, or a late hit, is no death.
  if (stopcontrol == 1) {
    death = 0;
    return false;
  }
  if (y > room().height || hp < 0) death = 1;
  if (death != 1) return false;
  // Without a PlayerDeath in the game the player simply leaves the room.
  if (Instance* body = create_if_registered(room(), created_type::kPlayerDeath, x, y)) {
    body->xscale = xscale;
    body->yscale = yscale;
    room().moved(*body);
  }
  remove();
  return true;
}

}  // namespace hopland
