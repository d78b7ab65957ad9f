#pragma once

namespace hopland {

class Instance;

// What the level can hurt, kill and throw about: the player, as enemies and
// hazards meet it. Every type of the Player kind is one (the registry holds
// it to that).
class Hurtable {
 public:
  // An enemy's touch: unless still within the last hit's immunity or
  // invincible, it sounds the damage, loses a hit point and its throwing
  // power and is immune for a while.
  virtual void take_hit() = 0;
  // Thrown upwards at `vsp` (negative), off something it broke or stomped.
  virtual void bounce(double vsp) = 0;
  // Dies on its next update (a saw, a laser, a fall into the void).
  virtual void kill() = 0;
  [[nodiscard]] virtual bool is_invincible() const = 0;
  // The speed of its jump (negative: upwards), the measure of its bounces.
  [[nodiscard]] virtual double jump_speed() const = 0;

 protected:
  Hurtable() = default;
  Hurtable(const Hurtable&) = default;
  Hurtable& operator=(const Hurtable&) = default;
  ~Hurtable() = default;
};

// The object as something that can be hurt, or null when it is not.
[[nodiscard]] Hurtable* as_hurtable(Instance& inst);

}  // namespace hopland
