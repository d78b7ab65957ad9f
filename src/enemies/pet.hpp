#pragma once
#include <string>

#include "enemies/walker.hpp"

namespace hopland {

// The companion: a small friendly yeti that follows the player, jumps when
// the player jumps (twice more in the air), and knocks out every enemy it
// touches. It walks with the walker's rules but steers by the player; it
// cannot be hurt and never dies: a fall out of the level, or a long time
// stuck against walls, puts it back beside the player. Not of the Enemy kind.
class Pet final : public Walker {
 public:
  static constexpr double kFarBehind = 120;  // farther left of the player than this, it heads right
  static constexpr double kFarAhead = 20;    // farther right than this, it heads left
  static constexpr double kCloseEnough = 10;  // box to box: it stands
  static constexpr double kAttackSpeed = 0.25;
  static constexpr int kAttackEnd = 6;
  static constexpr double kPatience = 300;  // frames of falling against walls, over its life
  static constexpr double kAirJumpFactor = 1.2;

  Pet();

  double jumps = 2, jumps_used = 2;
  double a = 0;  // 1 while the attack animation plays
  double contpatience = 0;
  std::string spriteattack;

  void create() override;
  void step() override;
  void contact(Instance& other) override;
  void animation_end() override;
  void fields(FieldVisitor& v) override;

 private:
  void end_attack();
  void follow(Instance& player);
  void jump(bool want, Intent walking);
};

}  // namespace hopland
