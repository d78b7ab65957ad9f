#include "platform/fixed_step.hpp"

#include <algorithm>

namespace hopland {

int FixedStep::frames_due(std::uint64_t elapsed_ticks, int fps) {
  const auto rate = static_cast<std::uint64_t>(std::max(fps, 1));
  // More than a second behind is a stall, not time the game owes.
  budget_ += std::min(elapsed_ticks, frequency_) * rate;
  const auto due = std::min<std::uint64_t>(budget_ / frequency_, kMaxCatchUp);
  budget_ -= due * frequency_;
  if (budget_ >= frequency_) budget_ %= frequency_;  // the rest of a stall is let go
  return static_cast<int>(due);
}

std::uint64_t FixedStep::ticks_until_due(int fps) const {
  const auto rate = static_cast<std::uint64_t>(std::max(fps, 1));
  if (budget_ >= frequency_) return 0;
  return (frequency_ - budget_ + rate - 1) / rate;  // rounded up: then it is due
}

}  // namespace hopland
