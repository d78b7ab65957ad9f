#pragma once
#include "platform/instance.hpp"

namespace hopland {

// A spinning saw blade that travels back and forth. It turns only at
// Turnaround markers and cuts straight through terrain; whatever it touches
// dies: every enemy, and the player whatever its size or invincibility.
class MovingSaw : public Instance {
 public:
  static constexpr double kSpin = 5;  // degrees a frame, counter-clockwise

  double spd = 4, xmov = 0, ymov = 0;

  void create() override;
  void step() override;
  void contact(Instance& other) override;
  void fields(FieldVisitor& v) override;

  // The blade is round but collision boxes are not: it cuts with a wide
  // bar and a tall bar in turn, a cross whose two arms together stay
  // inside the blade's teeth, so the empty corners of a square never kill.
  [[nodiscard]] static Box outline(int which);

 private:
  int outline_ = 0;
};

class MovingSawH final : public MovingSaw {
 public:
  MovingSawH() { xmov = spd; }
};

class MovingSawV final : public MovingSaw {
 public:
  MovingSawV() { ymov = spd; }
};

}  // namespace hopland
