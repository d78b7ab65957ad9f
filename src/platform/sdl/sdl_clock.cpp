#include "platform/sdl/sdl_clock.hpp"

#include <SDL.h>

namespace hopland {

SdlClock::SdlClock()
    : start_(SDL_GetPerformanceCounter()), frequency_(SDL_GetPerformanceFrequency()) {}

std::int64_t SdlClock::micros() const {
  const std::uint64_t ticks = SDL_GetPerformanceCounter() - start_;
  // Whole seconds and the remainder apart: ticks * 1e6 would overflow after
  // a few hours of a nanosecond counter.
  const std::uint64_t seconds = ticks / frequency_;
  const std::uint64_t rest = ticks % frequency_;
  return static_cast<std::int64_t>(seconds * 1'000'000 + rest * 1'000'000 / frequency_);
}

}  // namespace hopland
