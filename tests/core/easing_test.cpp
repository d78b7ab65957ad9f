#include "core/easing.hpp"

#include <gtest/gtest.h>

namespace hopland {
namespace {

struct ApproachRow {
  double value, target, step, expected;
};

class Approach : public ::testing::TestWithParam<ApproachRow> {};

TEST_P(Approach, StepsTowardsTargetWithoutPassingIt) {
  const ApproachRow& r = GetParam();
  EXPECT_DOUBLE_EQ(approach(r.value, r.target, r.step), r.expected);
}

INSTANTIATE_TEST_SUITE_P(Easing, Approach,
                         ::testing::Values(ApproachRow{0, 1, 0.25, 0.25},     // up
                                           ApproachRow{1, 0, 0.25, 0.75},     // down
                                           ApproachRow{0.9, 1, 0.25, 1},      // up, lands
                                           ApproachRow{0.1, 0, 0.25, 0},      // down, lands
                                           ApproachRow{2, 2, 0.25, 2},        // at rest
                                           ApproachRow{-3, -1, 0.5, -2.5}));  // negatives

TEST(SmoothApproach, EasesByTheFactorOfTheRemainingDistance) {
  EXPECT_DOUBLE_EQ(smooth_approach(0, 10, 0.15), 1.5);
  EXPECT_DOUBLE_EQ(smooth_approach(10, 0, 0.15), 8.5);
}

TEST(SmoothApproach, LandsExactlyOnTargetWhenCloserThanHalfAThousandth) {
  EXPECT_EQ(smooth_approach(9.9996, 10, 0.15), 10.0);
  EXPECT_EQ(smooth_approach(10.0004, 10, 0.15), 10.0);
  EXPECT_NE(smooth_approach(9.999, 10, 0.15), 10.0);
}

TEST(SmoothApproach, ComesToRestWhenCalledEveryFrame) {
  double y = -360;
  int frames = 0;
  while (y != 100 && frames < 1000) {
    y = smooth_approach(y, 100, 0.15);
    ++frames;
  }
  EXPECT_EQ(y, 100.0);
  EXPECT_LT(frames, 100);
}

}  // namespace
}  // namespace hopland
