// The snowman and the miner: when they throw, what, from where and which
// way; shots wear them down into their death forms.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/projectile.hpp"
#include "enemies/thrower.hpp"
#include "roles/enemy.hpp"
#include "thrower_world.hpp"

namespace hopland::test {
namespace {

constexpr double kFloor = 800;

struct ThrowCase {
  const char* thrower;
  const char* projectile;
  int earliest, latest, every;
  double dx, dy;
};

class Throws : public ::testing::TestWithParam<ThrowCase> {};

TEST_P(Throws, FirstThrowFallsInItsWindowThenOneEveryInterval) {
  const ThrowCase& c = GetParam();
  ASSERT_TRUE(has_art(std::string(c.thrower) == "Snowman" ? "snowman_throw" : "miner_throw"));
  std::vector<int> firsts;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    ThrowerWorld w;
    // The player stands to the right and far below, out of the projectiles' way.
    w.start({solid(0, kFloor, 3000, 100), place(c.thrower, 1000, kFloor),
             place("Onlooker", 1500, kFloor)},
            seed);
    const std::vector<int> at = w.appearances(c.projectile, c.latest + 2 * c.every + 5);
    ASSERT_GE(at.size(), 3u) << "seed " << seed;
    EXPECT_GE(at[0], c.earliest);
    EXPECT_LE(at[0], c.latest);
    EXPECT_EQ(at[1] - at[0], c.every);
    EXPECT_EQ(at[2] - at[1], c.every);
    firsts.push_back(at[0]);
  }
  // The wait is drawn, not fixed.
  EXPECT_NE(*std::min_element(firsts.begin(), firsts.end()),
            *std::max_element(firsts.begin(), firsts.end()));
}

TEST_P(Throws, TheProjectileLeavesTheHandOnTheSideItFaces) {
  const ThrowCase& c = GetParam();
  ThrowerWorld w;
  // The player to the left: the thrower turns left on its first frame.
  w.start({solid(0, kFloor, 3000, 100), place(c.thrower, 1000, kFloor),
           place("Onlooker", 400, kFloor)});
  Instance& thrower = w.get(c.thrower);
  thrower.set_countdown(Thrower::kThrowCountdown, 1);
  w.frames(1);
  EXPECT_LT(thrower.xscale, 0);
  int waited = 0;
  while (w.count(c.projectile) == 0 && waited < 100) {
    w.frames(1);
    ++waited;
  }
  ASSERT_EQ(w.count(c.projectile), 1);
  Instance& p = w.get(c.projectile);
  // Created during the step, before this frame's motion moved it.
  EXPECT_NEAR(p.x - p.speed_x, 1000 - c.dx, 1e-9);
  EXPECT_NEAR(p.y - p.speed_y, kFloor + c.dy, 1e-9);
  EXPECT_LT(p.xscale, 0) << "it faces the way its thrower faces";
  EXPECT_LT(p.speed_x, 0) << "thrown at the player";
  w.frames(30);
  EXPECT_EQ(w.count(c.projectile), 1) << "one per throw";
}

INSTANTIATE_TEST_SUITE_P(Throwers, Throws,
                         ::testing::Values(ThrowCase{"Snowman", "Snowball", 41, 340, 150, 90, -120},
                                           ThrowCase{"Miner", "Dynamite", 115, 315, 200, 36, -67}),
                         [](const auto& info) { return std::string(info.param.thrower); });

TEST(Snowman, AFirstWaitOfZeroMeansItNeverThrows) {
  ThrowerWorld w;
  w.start({solid(0, kFloor, 3000, 100), place("Snowman", 1000, kFloor),
           place("Onlooker", 1500, kFloor)});
  w.get("Snowman").set_countdown(Thrower::kThrowCountdown, 0);
  w.frames(600);
  EXPECT_EQ(w.count("Snowball"), 0);
}

TEST(Snowman, FiveShotsOfPowerOneKillItAndItsSnowballFliesOn) {
  ThrowerWorld w;
  w.start(
      {solid(0, kFloor, 3000, 100), place("Snowman", 1000, kFloor), place("Onlooker", 1500, 300)});
  Instance& snowman = w.get("Snowman");
  snowman.set_countdown(Thrower::kThrowCountdown, 1);
  w.frames(45);
  ASSERT_EQ(w.count("Snowball"), 1);
  const double speed = w.get("Snowball").speed_x;
  for (int i = 0; i < 4; ++i) {
    as_enemy(snowman)->shot_hit(1, 900);
    w.frames(1);
    ASSERT_EQ(w.count("Snowman"), 1) << "still standing after " << i + 1 << " shots";
  }
  as_enemy(snowman)->shot_hit(1, 900);
  w.frames(1);
  EXPECT_EQ(w.count("Snowman"), 0);
  ASSERT_EQ(w.count("SnowmanDeath"), 1);
  EXPECT_FALSE(w.get("SnowmanDeath").is(Kind::Enemy));
  ASSERT_EQ(w.count("Snowball"), 1);
  EXPECT_EQ(w.get("Snowball").speed_x, speed);
  // The crumbling plays once and is gone.
  w.frames(60);
  EXPECT_EQ(w.count("SnowmanDeath"), 0);
}

TEST(Miner, AStompedMinerLiesWhereItFellForGood) {
  ThrowerWorld w;
  w.start(
      {solid(0, kFloor, 3000, 100), place("Miner", 1000, kFloor), place("Onlooker", 1500, kFloor)});
  w.get("Miner").set_countdown(Thrower::kThrowCountdown, -1);
  write_field(w.get("Miner"), "death", 1);
  w.frames(1);
  EXPECT_EQ(w.count("Miner"), 0);
  ASSERT_EQ(w.count("MinerDeath"), 1);
  w.frames(2000);
  ASSERT_EQ(w.count("MinerDeath"), 1);
  EXPECT_EQ(w.get("MinerDeath").x, 1000);
}

TEST(Throwers, TheGoalKillsThemWithTheOtherEnemies) {
  ThrowerWorld w;
  w.start({solid(0, kFloor, 3000, 100), place("Snowman", 1000, kFloor),
           place("Miner", 1200, kFloor), place("Onlooker", 1500, kFloor)});
  kill_active_enemies(w.room());
  w.frames(1);
  EXPECT_EQ(w.count("Snowman") + w.count("Miner"), 0);
  EXPECT_EQ(w.count("SnowmanDeath") + w.count("MinerDeath"), 2);
}

}  // namespace
}  // namespace hopland::test
