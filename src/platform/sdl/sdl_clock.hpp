#pragma once
#include <cstdint>

#include "platform/clock.hpp"

namespace hopland {

// The machine's clock, read from SDL's high-resolution counter and counted
// from the clock's creation. The window stops it while it waits (for the
// display, or for the next frame to be due), so the game reads how long its
// frames keep it busy rather than how often the screen is refreshed.
class SdlClock final : public Clock {
 public:
  SdlClock();
  [[nodiscard]] std::int64_t micros() const override;
  void stop();
  void resume();

 private:
  std::uint64_t start_;
  std::uint64_t frequency_;
  std::uint64_t stopped_ticks_ = 0;  // counted time spent stopped
  std::uint64_t stopped_at_ = 0;
  bool running_ = true;
};

}  // namespace hopland
