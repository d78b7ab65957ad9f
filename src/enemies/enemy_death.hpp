#pragma once
#include <string>

#include "platform/instance.hpp"

namespace hopland {

// What a dying enemy leaves behind: its dead animation pops up, then drops
// out of sight. It touches nothing.
class EnemyDeath final : public Instance {
 public:
  static constexpr double kPopSpeed = -3;
  static constexpr double kGravity = 0.2;
  static constexpr double kFrameSpeed = 0.3;
  static constexpr double kGoneBelow = 50;  // below the view's bottom or the room's
  static constexpr int kRestingFrame = 2;

  std::string spritedead;  // the animation it shows, by name

  void create() override;
  void step() override;
  void animation_end() override;
  void fields(FieldVisitor& v) override { v.field("spritedead", spritedead); }
};

// Whether the effect faces the way the enemy faced, or is always drawn
// unflipped (art facing right).
enum class DeathFacing { Kept, Unflipped };

// Leaves a death effect at the enemy's feet with the given animation.
EnemyDeath& spawn_enemy_death(Instance& enemy, const std::string& dead_sprite, DeathFacing facing);

}  // namespace hopland
