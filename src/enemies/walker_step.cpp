// The walker step: one routine that every walker type runs each frame, with
// the constants of its row.
#include <algorithm>
#include <cmath>

#include "enemies/walker.hpp"
#include "platform/room.hpp"
#include "roles/strikable.hpp"

namespace hopland {

namespace {
// Pixel stepping never needs more than the speed's own length; the guard
// only keeps a walker stuck inside terrain from looping.
int steps_for(double speed) { return static_cast<int>(std::ceil(std::abs(speed))) + 2; }
}  // namespace

void Walker::walk() {
  walksp = truesp;
  // The ledge and wall rules see the ground contact of the previous frame.
  ledge_rule();                                 // 1
  wall_rule();                                  // 2
  falling_wall_rule();                          // 3
  bumped_block();                               // 4
  const Intent want = intent(kFreezeDistance);  // 5, 6
  accelerate(want);                             // 7
  speed_and_facing(want);                       // 8
  collide_horizontally();                       // 9
  grounded = 0;                                 // 10: only the landing rule sets it again
  vsp += grav;                                  // 11
  if (bumps_ceiling()) ceiling();               // 12
  land();                                       // 13
  move_vertically();                            // 14
  animate();                                    // 15
  death_triggers();                             // 16
  die_if_due();                                 // 17
}

bool Walker::ground_under_next_step() const {
  return room().point_in(Kind::Solid, x + kLedgeProbe * gotodir, y + 1);
}

bool Walker::ground_ahead_within(double depth) const {
  // Heights y+9, y+17, ... up to the first one at or past y + depth.
  bool found = false;
  const double column = x + kScanAhead * gotodir;
  for (double h = y + 1; h < y + depth;) {
    h += kScanStep;
    found = room().point_in(Kind::Solid, column, h) || found;
  }
  return found;
}

void Walker::ledge_rule() {
  if (grounded != 1 || ground_under_next_step()) return;
  // A drop within the probe is stepped or hopped down; a deeper one turns it.
  if (ground_ahead_within(row().probe_depth))
    vsp = jumpsp;
  else
    gotodir = -gotodir;
}

void Walker::wall_rule() {
  if (grounded == 1 && room().overlaps(*this, Kind::Solid, kLedgeProbe * gotodir, 0)) vsp = jumpsp;
}

void Walker::falling_wall_rule() {
  // A hop that did not clear the wall turns the walker as it falls back.
  if (grounded == 0 && vsp > 0 && room().overlaps(*this, Kind::Solid, kLedgeProbe * gotodir, 0))
    gotodir = -gotodir;
}

void Walker::bumped_block() {
  for (Instance* block : room().all_overlapping_box(box().moved(0, 1), Kind::Block, this)) {
    if (const Strikable* s = as_strikable(*block); s && s->struck()) {
      vsp = kBlockPop;
      return;
    }
  }
}

Walker::Intent Walker::intent(double freeze_distance) {
  // Far from the player (or with no player at all) a walker stops steering
  // and coasts to a stop, so it waits near where the level placed it.
  const Instance* player = room().first(Kind::Player);
  if (!player || room().distance(*this, *player) > freeze_distance) {
    hsp = vsp = 0;
    return Intent::None;
  }
  return gotodir == 1 ? Intent::Right : Intent::Left;
}

void Walker::accelerate(Intent want) {
  if (want == Intent::Right)
    motionspd = std::min(motionspd + accel, walksp);
  else if (want == Intent::Left)
    motionspd = std::max(motionspd - accel, -walksp);
  // Braking on top: reversing takes twice the acceleration.
  if (motionspd < 0 && want != Intent::Left) motionspd += accel;
  if (motionspd > 0 && want != Intent::Right) motionspd -= accel;
}

void Walker::speed_and_facing(Intent want) {
  if (motionspd > 0) {
    hsp = motionspd;
    dir = 1;
    face(1);
  }
  if (motionspd < 0) {
    hsp = motionspd;
    dir = -1;
    face(-1);
  }
  if (want == Intent::None && std::abs(motionspd) <= accel) hsp = 0;
}

void Walker::collide_horizontally() {
  if (room().overlaps(*this, Kind::Solid, hsp, 0)) {
    if (hsp != 0) {
      const double s = hsp > 0 ? 1 : -1;
      for (int i = steps_for(hsp); i > 0 && !room().overlaps(*this, Kind::Solid, s, 0); --i) x += s;
    }
    hsp = 0;
    motionspd = 0;
  }
  x += hsp;
}

void Walker::ceiling() {
  if (vsp >= 0 || !room().overlaps(*this, Kind::Solid, 0, vsp)) return;
  // A head meets a block exactly as the player's does.
  if (Instance* block = room().overlapping(*this, Kind::Block, 0, vsp))
    if (Strikable* s = as_strikable(*block)) s->strike();
  for (int i = steps_for(vsp); i > 0 && !room().overlaps(*this, Kind::Solid, 0, -1); --i) y -= 1;
  vsp = 0;
}

void Walker::land() {
  const Kind ground = lands_on();
  if (vsp <= 0 || !room().overlaps(*this, ground, 0, vsp + 1)) return;
  for (int i = steps_for(vsp + 1); i > 0 && !room().overlaps(*this, ground, 0, 1); --i) y += 1;
  grounded = 1;
  vsp = 0;
}

void Walker::move_vertically() {
  y += vsp;
  // The cap comes after the move: it limits the next frame's fall.
  if (vsp > kMaxFall) vsp = kMaxFall;
}

void Walker::animate() {
  if (grounded == 1) {
    show(hsp != 0 ? spriterun : spriteidle);
    frame_speed = animsp;
    return;
  }
  // In the air the jump art is a pose picked by the vertical speed.
  show(spritejump);
  frame_speed = 0;
  frame = vsp < 0 ? 0 : vsp > 2 ? 2 : 1;
}

void Walker::death_triggers() {
  if (dies_below_room() && y > room().height) kill_signal() = 1;
  if (hp <= 0) kill_signal() = 1;
}

bool Walker::die_if_due() {
  if (kill_signal() != 1) return false;
  spawn_enemy_death(*this, spritedead, row().death_facing);
  remove();
  return true;
}

}  // namespace hopland
