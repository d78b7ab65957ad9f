#pragma once
#include <cstdint>

namespace hopland {

// The fixed-step pacing of a real-time driver: wall-clock time in, a whole
// number of logic frames out, exactly `fps` of them per second on average.
// Counted in clock ticks times frames per second, so a rate that does not
// divide the clock's frequency loses no time.
class FixedStep {
 public:
  // A stall (a dragged window, a slow frame) is not made up beyond this many
  // frames at once: the game slows down instead of spiralling.
  static constexpr int kMaxCatchUp = 4;

  explicit FixedStep(std::uint64_t ticks_per_second)
      : frequency_(ticks_per_second > 0 ? ticks_per_second : 1) {}
  // Adds the ticks elapsed since the last call; returns how many frames to
  // run now at `fps` frames per second.
  int frames_due(std::uint64_t elapsed_ticks, int fps);
  // Ticks still to pass before the next frame is due at `fps`: how long a
  // driver with nothing to do may sleep.
  [[nodiscard]] std::uint64_t ticks_until_due(int fps) const;

 private:
  std::uint64_t frequency_;
  std::uint64_t budget_ = 0;  // ticks x frames per second
};

}  // namespace hopland
