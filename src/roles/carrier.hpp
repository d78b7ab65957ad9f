#pragma once

namespace hopland {

class Instance;

// A platform that carries what stands on it: its move in this frame, which a
// rider takes over. Every type of the moving platforms' kinds is one.
class Carrier {
 public:
  struct Move {
    double x = 0, y = 0;
  };
  [[nodiscard]] virtual Move carry_speed() const = 0;

 protected:
  Carrier() = default;
  Carrier(const Carrier&) = default;
  Carrier& operator=(const Carrier&) = default;
  ~Carrier() = default;
};

[[nodiscard]] Carrier* as_carrier(Instance& inst);

}  // namespace hopland
