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

// A plank two tiles above the ground, as the world tilesets draw them:
// 24 units thick, its top 128 above the ground's. A big player standing
// under it clears it by 4 units; any hop puts its head inside.
constexpr double kFloor = 1000;
constexpr double kPlankTop = kFloor - 128;
constexpr double kPlankLeft = 300, kPlankRight = 620;

PlacedObject low_plank() {
  return place("OneWay", kPlankLeft, kPlankTop, kPlankRight - kPlankLeft, 24);
}

class LowPlank : public ::testing::TestWithParam<int> {};

// However long jump is held under it, the player comes down on the ground
// or on the plank, never inside the ground, and walks on.
TEST_P(LowPlank, AHopUnderItEndsOnTheGroundOrOnItAndThePlayerWalksOn) {
  PlayerWorld w;
  w.start({ground(kFloor), low_plank(), place("Player", 460, kFloor)});
  w.frames(1);
  w.key(Key::Space, true);
  w.frames(GetParam());
  w.key(Key::Space, false);
  w.frames(80);
  Player& p = w.p();
  ASSERT_EQ(p.grounded, 1);
  const bool on_ground = p.y > kFloor - 1 && p.y <= kFloor;
  const bool on_plank = p.y > kPlankTop - 1 && p.y <= kPlankTop;
  EXPECT_TRUE(on_ground || on_plank) << "feet at " << p.y;
  const double x0 = p.x;
  w.key(Key::Right, true);
  w.frames(20);
  EXPECT_NEAR(p.x - x0, 61.2 + 3 * 7, 1e-6) << "walks off at full speed";
}

INSTANTIATE_TEST_SUITE_P(JumpHeldFrames, LowPlank, ::testing::Values(1, 2, 3, 5, 20));

// A plank whose end meets a wall lets the player rise through it, but not
// into the wall beside it.
TEST(OneWay, RisingThroughAPlankBesideAWallStillMeetsTheWall) {
  PlayerWorld w;
  w.start({ground(kFloor), low_plank(), place("Solid", kPlankRight, kFloor - 400, 64, 400),
           place("Player", 600, kFloor)});
  w.frames(1);
  w.key(Key::Right, true);
  w.key(Key::Space, true);
  bool inside_plank = false;
  for (int f = 0; f < 60; ++f) {
    w.frames(1);
    const Box b = w.p().box();
    inside_plank = inside_plank || (b.top < kPlankTop + 24 && b.bottom > kPlankTop);
    ASSERT_LE(b.right, kPlankRight) << "into the wall in frame " << f;
  }
  EXPECT_TRUE(inside_plank) << "the jump went up through the plank";
}

}  // namespace
}  // namespace hopland::test
