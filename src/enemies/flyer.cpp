// The flyer step: the walker's rules without gravity, turning or changing
// animation.
#include "enemies/flyer.hpp"

namespace hopland {

std::unique_ptr<Instance> make_plain_flyer(const FlyerRow& row) {
  return std::make_unique<Flyer>(row);
}

void Flyer::create() {
  Walker::create();
  // It counts as standing on its first frame only: it never lands.
  grounded = 1;
}

void Flyer::climb_rule() {
  if (!ground_under_next_step() && ground_ahead_within(kProbeDepth)) vsp = jumpsp;
}

void Flyer::fly() {
  walksp = truesp;
  climb_rule();
  wall_rule();
  // No falling wall rule: a wall stops it and it keeps pressing on.
  bumped_block();
  const Intent want = intent(flyer_->freeze_distance);
  accelerate(want);
  speed_and_facing(want);
  collide_horizontally();
  grounded = 0;
  // No gravity: a hop from a shot drifts up until a ceiling stops it.
  ceiling();
  land();
  move_vertically();
  // No animation switching: the one animation keeps running.
  death_triggers();
  die_if_due();
}

}  // namespace hopland
