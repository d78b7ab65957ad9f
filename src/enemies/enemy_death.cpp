/*
 * Runs the death effect: spawning copies the enemy's place, scale and depth, creation starts the
 * pop, and each step checks whether it has dropped out of sight.
 */
#include "enemies/enemy_death.hpp"

#include <cmath>

#include "platform/audio.hpp"
#include "platform/room.hpp"

namespace hopland {

void EnemyDeath::create() {
  speed_y = kPopSpeed;
  gravity = kGravity;
  frame = 0;
  frame_speed = kFrameSpeed;
  audio().play("sfx_death", false);
}

void EnemyDeath::step() {
  // Skipped while rising, so an effect that starts below the limits still gets its pop; at 0.2 a
  // frame, -3 takes about 15 frames to turn.
  if (speed_y <= 0) return;
  const Room& r = room();
  if (y > r.view.y + r.view.h + kGoneBelow || y > r.height + kGoneBelow) remove();
}

void EnemyDeath::animation_end() {
  // The dead animation plays once, then settles on its last pose.
  frame = kRestingFrame;
  frame_speed = 0;
}

EnemyDeath& spawn_enemy_death(Instance& enemy, const std::string& dead_sprite, DeathFacing facing) {
  auto& effect = enemy.room().create<EnemyDeath>(enemy.x, enemy.y);
  effect.spritedead = dead_sprite;
  effect.set_sprite(dead_sprite);
  // Unflipped drops only the sign: -0.5 becomes 0.5.
  effect.xscale = facing == DeathFacing::Kept ? enemy.xscale : std::abs(enemy.xscale);
  effect.yscale = enemy.yscale;
  effect.depth = enemy.depth;
  enemy.room().moved(effect);
  return effect;
}

}  // namespace hopland
