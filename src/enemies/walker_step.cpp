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
  // Turning and hopping come first and see the ground contact of the last
  // frame, so a walker decides at a ledge or a wall from where it stood.
  ledge_rule();
  wall_rule();
  falling_wall_rule();
  // A block struck under its feet throws it up before it moves.
  bumped_block();
  // Steering, then the horizontal move, stopped by walls.
  const Intent want = intent(kFreezeDistance);
  accelerate(want);
  speed_and_facing(want);
  collide_horizontally();
  // The vertical move: in the air until the landing below says otherwise.
  grounded = 0;
  vsp += grav;
  if (bumps_ceiling()) ceiling();
  land();
  move_vertically();
  // The picture follows the move; dying comes last, so a walker killed this
  // frame has moved and shows where it died.
  animate();
  after_animating();
  death_triggers();
  die_if_due();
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
