#include "platform/sdl/sdl_clock.hpp"

#include <SDL.h>

namespace hopland {

SdlClock::SdlClock()
    : start_(SDL_GetPerformanceCounter()), frequency_(SDL_GetPerformanceFrequency()) {}

std::int64_t SdlClock::micros() const {
  const std::uint64_t now = running_ ? SDL_GetPerformanceCounter() : stopped_at_;
  const std::uint64_t ticks = now - start_ - stopped_ticks_;
  // Whole seconds and the remainder apart: ticks * 1e6 would overflow after
  // a few hours of a nanosecond counter.
  const std::uint64_t seconds = ticks / frequency_;
  const std::uint64_t rest = ticks % frequency_;
  return static_cast<std::int64_t>(seconds * 1'000'000 + rest * 1'000'000 / frequency_);
}

void SdlClock::stop() {
  if (!running_) return;
  stopped_at_ = SDL_GetPerformanceCounter();
  running_ = false;
}

void SdlClock::resume() {
  if (running_) return;
  stopped_ticks_ += SDL_GetPerformanceCounter() - stopped_at_;
  running_ = true;
}

}  // namespace hopland
