// Laser barriers and their switch: which lasers a switch reaches, one of
// each kind cleared per frame of contact, the wall of light and the deadly
// beam.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "hazards/hazard_world.hpp"

namespace hopland::test {
namespace {

// The switch at x 300 with the player standing on it; lasers at offsets
// from the switch, in layout order.
constexpr double kSwitchX = 300;

struct Reach {
  const char* name;
  std::vector<double> offsets;
  std::vector<double> left_after;  // offsets still there after 5 frames
};

class SwitchReach : public ::testing::TestWithParam<Reach> {};

TEST_P(SwitchReach, ClearsOnlyWhileTheFirstPlacedLaserIsWithinReach) {
  for (const char* kind : {"Laser", "LaserCrash"}) {
    LevelWorld w;
    std::vector<PlacedObject> objects{ground(1000)};
    for (double o : GetParam().offsets) objects.push_back(place(kind, kSwitchX + o, 744));
    objects.push_back(place("DeactivateLaser", kSwitchX, 936));
    objects.push_back(place("Player", kSwitchX + 32, 1000));
    w.start(objects);
    w.frames(5);
    std::vector<double> left;
    for (Instance* l : w.all(kind)) left.push_back(l->x - kSwitchX);
    EXPECT_EQ(left, GetParam().left_after) << kind;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SwitchReach,
                         ::testing::Values(Reach{"JustInReach", {1799}, {}},
                                           Reach{"JustOutOfReach", {1800}, {1800}},
                                           Reach{"FarToTheLeft", {-250}, {}},
                                           // the reach looks at the first-placed laser only...
                                           Reach{"FirstPlacedOutOfReach", {1900, 400}, {1900, 400}},
                                           // ...while the nearest one is the one removed
                                           Reach{"FirstPlacedInReach", {400, 1900}, {1900}},
                                           Reach{"NearestFirst", {1000, 400, 700}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DeactivateLaser, ClearsOneOfEachKindAFrameNearestFirstAndShowsItIsPressed) {
  LevelWorld w;
  w.start({ground(1000), place("Laser", 1000, 744), place("Laser", 700, 744),
           place("Laser", 1300, 744), place("LaserCrash", 1100, 744), place("LaserCrash", 800, 744),
           place("DeactivateLaser", 300, 936), place("Player", 100, 1000)});
  Instance* sw = w.first("DeactivateLaser");
  ASSERT_NE(sw, nullptr);
  w.frames(3);
  EXPECT_EQ(sw->frame, 0);
  EXPECT_EQ(sw->frame_speed, 0);
  EXPECT_EQ(w.all("Laser").size(), 3u) << "nothing happens until the player is on it";
  // the player walks onto the switch
  w.key(Key::Right, true);
  while (!w.room().overlaps(*sw, Kind::Player)) w.frames(1);
  w.key(Key::Right, false);
  auto xs = [&](const char* type) {
    std::vector<double> out;
    for (Instance* l : w.all(type)) out.push_back(l->x);
    return out;
  };
  EXPECT_EQ(sw->frame, 1);
  EXPECT_EQ(xs("Laser"), (std::vector<double>{1000, 1300}));
  EXPECT_EQ(xs("LaserCrash"), (std::vector<double>{1100}));
  w.frames(1);
  EXPECT_EQ(xs("Laser"), (std::vector<double>{1300}));
  EXPECT_TRUE(xs("LaserCrash").empty());
  w.frames(1);
  EXPECT_TRUE(xs("Laser").empty());
}

TEST(Laser, IsAWallOfLightUntilTheSwitchClearsIt) {
  LevelWorld w;
  w.start({ground(1000), place("Laser", 900, 744), place("Player", 400, 1000)});
  Player* p = w.player();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(w.first("Laser")->frame_speed, 0.3);
  w.key(Key::Right, true);
  w.frames(120);
  EXPECT_LE(p->box().right, 916) << "stopped at the beam";
  EXPECT_GT(p->box().right, 910);
  EXPECT_TRUE(w.first("Player"));
  w.first("Laser")->remove();
  w.frames(60);
  EXPECT_GT(p->x, 1000);
}

TEST(Laser, APlayerRunningOverTheSwitchOpensTheWayAhead) {
  LevelWorld w;
  w.start({ground(1000), place("DeactivateLaser", 500, 936), place("Laser", 900, 744),
           place("LaserCrash", 1200, 744), place("Player", 200, 1000)});
  w.key(Key::Right, true);
  w.frames(200);
  ASSERT_NE(w.player(), nullptr) << "the deadly beam was cleared before the player got there";
  EXPECT_GT(w.player()->x, 1300);
}

}  // namespace
}  // namespace hopland::test
