#include "enemies/pet.hpp"

#include "platform/audio.hpp"
#include "platform/room.hpp"
#include "roles/enemy.hpp"
#include "roles/steered.hpp"

namespace hopland {

namespace {
// The pet wears the yeti's art at a smaller scale. Its jump is its run.
const WalkerRow kPetRow{"Pet",
                        4,
                        -10,
                        32,
                        1,
                        0.2,
                        {"yeti_idle", "yeti_run", "yeti_run", "yeti_dead"},
                        DeathFacing::Unflipped,
                        {-56, -176, 56, 0},
                        Kind::Enemy,
                        nullptr,
                        0.7,
                        0.3,
                        0.6};
}  // namespace

Pet::Pet() : Walker(kPetRow) {}

void Pet::create() {
  Walker::create();
  jumps = jumps_used = 2;
  a = 0;
  contpatience = 0;
  spriteattack = "yeti_attack";
  contact_kinds = bit(Kind::Enemy);
}

void Pet::end_attack() {
  a = 0;
  show(spriteidle);  // from frame 0
  frame_speed = animsp;
}

void Pet::animation_end() {
  // An attack that began past its last frames still ends with the animation.
  if (a == 1) end_attack();
}

void Pet::step() {
  if (a == 1) {
    // Attacking, it neither moves nor falls.
    if (frame >= kAttackEnd) end_attack();
    return;
  }
  Instance* player = room().first(Kind::Player);
  if (!player) return;
  follow(*player);
}

void Pet::follow(Instance& player) {
  if (x < player.x - kFarBehind)
    gotodir = 1;
  else if (x > player.x + kFarAhead)
    gotodir = -1;
  const Intent walking = room().distance(*this, player) < kCloseEnough ? Intent::None
                         : gotodir == 1                                ? Intent::Right
                                                                       : Intent::Left;
  // It jumps off every ledge and at every wall: no scan, no turning.
  if (grounded == 1 && !ground_under_next_step()) vsp = jumpsp;
  if (grounded == 1 && room().overlaps(*this, Kind::Solid, kLedgeProbe * gotodir, 0)) vsp = jumpsp;
  if (grounded == 0 && vsp > 0 && room().overlaps(*this, Kind::Solid, kLedgeProbe * gotodir, 0)) {
    if (++contpatience >= kPatience) {
      x = player.x;
      y = player.y;
      contpatience = 0;
    }
  }
  const Steered* steered = as_steered(player);
  const bool want = steered && steered->rising();

  bumped_block();
  accelerate(walking);
  speed_and_facing(walking);
  collide_horizontally();
  grounded = 0;

  jump(want, walking);

  vsp += grav;
  ceiling();
  land();
  move_vertically();
  animate();
  if (grounded == 1) jumps_used = jumps;

  if (y > room().height) death = 1;
  if (death == 1) {
    // It never dies: it is put back beside the player.
    x = player.x;
    y = player.y;
    death = 0;
  }
}

void Pet::jump(bool want, Intent walking) {
  if (!want) return;
  const bool on_ground = room().overlaps(*this, Kind::Solid, 0, 1);
  if (on_ground && vsp == 0) {
    vsp = jumpsp;
    audio().play("sfx_jump", false);
  } else if (jumps_used > 0 && !on_ground) {
    if (walking == Intent::Right) motionspd = walksp;
    if (walking == Intent::Left) motionspd = -walksp;
    vsp = jumpsp / kAirJumpFactor;
    audio().play("sfx_doublejump", false);
    jumps_used -= 1;
  }
}

void Pet::contact(Instance& enemy) {
  // No points: the pet's knock-outs are its own.
  if (Enemy* e = as_enemy(enemy)) e->kill();
  if (a != 1) {
    // The frame runs on from where it was.
    const double f = frame;
    show(spriteattack);
    frame = f;
    frame_speed = kAttackSpeed;
  }
  a = 1;
}

void Pet::fields(FieldVisitor& v) {
  Walker::fields(v);
  v.field("jumps", jumps);
  v.field("jumps_used", jumps_used);
  v.field("a", a);
  v.field("contpatience", contpatience);
  v.field("spriteattack", spriteattack);
}

}  // namespace hopland
