#include "platform/fixed_step.hpp"

#include <gtest/gtest.h>

namespace hopland {
namespace {

// Feeds `seconds` of time in slices of `slice` ticks and counts the frames.
long frames_over(FixedStep& step, std::uint64_t frequency, double seconds, std::uint64_t slice,
                 int fps) {
  long frames = 0;
  const auto total = static_cast<std::uint64_t>(seconds * static_cast<double>(frequency));
  for (std::uint64_t t = 0; t < total; t += slice) frames += step.frames_due(slice, fps);
  return frames;
}

TEST(FixedStep, RunsExactlyTheRoomSpeedPerSecond) {
  struct Case {
    std::uint64_t frequency, slice;
    int fps;
    double seconds;
    long frames;
  };
  for (const Case c : {Case{1'000'000'000, 1'000'000, 60, 10, 600},   // nanoseconds, 1 ms slices
                       Case{1'000'000'000, 16'666'667, 60, 10, 600},  // one slice per vsync
                       Case{1'000'000'000, 7'000'000, 30, 7, 210},
                       Case{1000, 1, 60, 3, 180},  // 60 does not divide 1000
                       Case{1000, 33, 60, 3.3, 198}}) {
    FixedStep step(c.frequency);
    EXPECT_EQ(frames_over(step, c.frequency, c.seconds, c.slice, c.fps), c.frames)
        << c.frequency << " ticks/s, slices of " << c.slice << ", " << c.fps << " fps";
  }
}

TEST(FixedStep, AStallCatchesUpOnlyAFewFramesThenKeepsTheRate) {
  FixedStep step(1000);
  EXPECT_EQ(step.frames_due(500, 60), FixedStep::kMaxCatchUp);  // half a second lost
  EXPECT_EQ(step.frames_due(0, 60), 0);                         // and not owed later
  EXPECT_EQ(frames_over(step, 1000, 1, 1, 60), 60);
  EXPECT_EQ(step.frames_due(5, 60), 0);
  EXPECT_EQ(step.frames_due(12, 60), 1);
}

TEST(FixedStep, SaysHowLongUntilTheNextFrameIsDue) {
  FixedStep step(1000);
  EXPECT_EQ(step.ticks_until_due(60), 17u);  // 16.7 ms, rounded up
  EXPECT_EQ(step.frames_due(10, 60), 0);
  EXPECT_EQ(step.ticks_until_due(60), 7u);
  EXPECT_EQ(step.frames_due(6, 60), 0);  // a tick short
  EXPECT_EQ(step.frames_due(step.ticks_until_due(60), 60), 1);
  EXPECT_EQ(step.ticks_until_due(30), 33u);  // 0.3 ms left over, counted in
}

}  // namespace
}  // namespace hopland
