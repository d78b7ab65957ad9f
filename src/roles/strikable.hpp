#pragma once

namespace hopland {

class Instance;

// A block that heads strike from below (the player's, a walker's): it reacts
// in its own next update, and while it does it throws up whatever stands on
// it. Every type of the Block kind is one.
class Strikable {
 public:
  virtual void strike() = 0;
  [[nodiscard]] virtual bool struck() const = 0;

 protected:
  Strikable() = default;
  Strikable(const Strikable&) = default;
  Strikable& operator=(const Strikable&) = default;
  ~Strikable() = default;
};

[[nodiscard]] Strikable* as_strikable(Instance& inst);

}  // namespace hopland
