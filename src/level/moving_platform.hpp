#pragma once
#include "platform/instance.hpp"
#include "roles/carrier.hpp"

namespace hopland {

// A platform that shuttles back and forth, solid terrain the player stands
// on. `xmov` and `ymov` are its move each frame; the player reads them to
// ride along. It reverses at terrain and at Turnaround markers.
//
// The turn is decided at the start of the frame, and the move is the frame
// loop's built-in motion, made after every update in the same phase as the
// player's ride along. So whatever order the player and the platform come in
// the layout, the player's update sees the platform where it stood at the
// end of the last frame (flush under its feet, never risen into them) and
// the `xmov`/`ymov` it reads is the move the platform makes in that frame,
// also in the frame it turns.
class MovingPlatform : public Instance, public Carrier {
 public:
  static constexpr double kScale = 0.3;

  double spd = 2, xmov = 0, ymov = 0;

  void create() override;
  void begin_step() override;
  void step() override;
  void fields(FieldVisitor& v) override;
  [[nodiscard]] Move carry_speed() const override { return {xmov, ymov}; }
};

// Starts moving right.
class MovingPlatformH final : public MovingPlatform {
 public:
  MovingPlatformH() { xmov = spd; }
};

// Starts moving down.
class MovingPlatformV final : public MovingPlatform {
 public:
  MovingPlatformV() { ymov = spd; }
};

}  // namespace hopland
