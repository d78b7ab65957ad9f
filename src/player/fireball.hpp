#pragma once
#include "platform/instance.hpp"

namespace hopland {

// The player's thrown shot, whatever it looks like: it flies straight at
// the speed the Player gives it, hurts the first enemy it meets, takes the
// coins it passes (the coins see to that), and ends on terrain, on that
// enemy or when its time is up, leaving a spark where it ended.
class Fireball final : public Instance {
 public:
  static constexpr int kLifetimeCountdown = 0;
  static constexpr int kLifetime = 100;  // 1200 units of flight
  static constexpr double kHitPoints = 300;
  static constexpr double kAnimationSpeed = 0.33;

  double bullet = 0;       // throwing power 0..6: only the look
  double fire = 0;         // fire skill 0..6
  double bulletpower = 1;  // damage per hit: 1 + fire

  void create() override;
  void countdown(int index) override;
  void contact(Instance& other) override;
  void destroyed() override;
  void fields(FieldVisitor& v) override;
};

}  // namespace hopland
