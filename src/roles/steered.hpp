#pragma once

namespace hopland {

class Instance;

// What the user steers through a level, as the goal, the result panels and
// the pet see it. Every type of the Player kind is one.
class Steered {
 public:
  // The goal takes the controls away for the rest of the level.
  virtual void stop_control() = 0;
  // What it carries to the goal, and on into the next level: its hit points
  // (1 small, 2 big) and its throwing power (0 none).
  struct Power {
    double hp = 0, shoot = 0;
  };
  [[nodiscard]] virtual Power power() const = 0;
  // In the air on the way up: the pet jumps along.
  [[nodiscard]] virtual bool rising() const = 0;

 protected:
  Steered() = default;
  Steered(const Steered&) = default;
  Steered& operator=(const Steered&) = default;
  ~Steered() = default;
};

[[nodiscard]] Steered* as_steered(Instance& inst);

}  // namespace hopland
