#include <gtest/gtest.h>

#include "player_world.hpp"
#include "support/test_paths.hpp"

namespace hopland::test {
namespace {

// The fixture: ground with its top at 640, and a one-way platform over
// x 256..512 whose top is at 448 (its box reaches down to 512).
constexpr double kGroundTop = 640;
constexpr double kPlatformTop = 448;

struct OneWayCase {
  const char* name;
  double start_y;
  bool jump;
  double lands_on;
};

class OneWay : public ::testing::TestWithParam<OneWayCase> {};

TEST_P(OneWay, ThePlayerEndsWhereTheRuleOfOneWayPlatformsPutsIt) {
  const OneWayCase c = GetParam();
  PlayerWorld w;
  w.game().game().set_room_file("OneWayRoom", fixture("player/rooms/oneway_over_ground.tmj"));
  ASSERT_TRUE(w.game().game().start_room("OneWayRoom"));
  w.room().create("Player", 384, c.start_y);
  if (c.jump) w.key(Key::Space, true);  // held: the full jump
  w.frames(120);
  EXPECT_EQ(w.p().grounded, 1);
  EXPECT_GT(w.p().y, c.lands_on - 1);
  EXPECT_LE(w.p().y, c.lands_on);
}

INSTANTIATE_TEST_SUITE_P(Cases, OneWay,
                         ::testing::Values(
                             // its feet inside the platform: it drops through onto the ground
                             OneWayCase{"FallsThroughFromInside", 480, false, kGroundTop},
                             OneWayCase{"LandsOnItFromAbove", 300, false, kPlatformTop},
                             // a ground jump rises 210.8 through it and comes down on top
                             OneWayCase{"JumpsUpThroughItAndLandsOnTop", kGroundTop, true,
                                        kPlatformTop},
                             OneWayCase{"StandsOnIt", kPlatformTop, false, kPlatformTop}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OneWay, NeverBlocksSidewaysMotion) {
  PlayerWorld w;
  // jumping right into the side of a platform hanging in the air
  w.start({ground(1000), place("OneWay", 400, 800, 64, 64), place("Player", 370, 1000)});
  w.key(Key::Right, true);
  w.key(Key::Space, true);
  bool went_through_its_side = false;
  for (int f = 0; f < 60; ++f) {
    w.frames(1);
    const Box b = w.p().box();
    if (b.right > 400 && b.left < 464 && b.top < 864 && b.bottom > 800)
      went_through_its_side = true;
    ASSERT_GT(w.p().motionspd, 0) << "stopped in frame " << f;
  }
  EXPECT_TRUE(went_through_its_side);
  EXPECT_GT(w.p().x, 464);
}

}  // namespace
}  // namespace hopland::test
