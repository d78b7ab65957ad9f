#pragma once
#include <cstdint>

namespace hopland {

// A microsecond clock. The window uses the machine's; the headless runner and
// tests use a manual one so that every run gives the same readings.
class Clock {
 public:
  virtual ~Clock() = default;
  [[nodiscard]] virtual std::int64_t micros() const = 0;
};

// Advances only when told: by one frame of the room speed per frame in the
// headless runner, or by whatever a test feeds it.
class ManualClock final : public Clock {
 public:
  [[nodiscard]] std::int64_t micros() const override { return now_; }
  void advance(std::int64_t us) { now_ += us; }
  void set(std::int64_t us) { now_ = us; }

 private:
  std::int64_t now_ = 0;
};

}  // namespace hopland
