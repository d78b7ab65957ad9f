#pragma once
#include <cstdint>

#include "platform/clock.hpp"

namespace hopland {

// The machine's clock, read from SDL's high-resolution counter and counted
// from the clock's creation.
class SdlClock final : public Clock {
 public:
  SdlClock();
  [[nodiscard]] std::int64_t micros() const override;

 private:
  std::uint64_t start_;
  std::uint64_t frequency_;
};

}  // namespace hopland
