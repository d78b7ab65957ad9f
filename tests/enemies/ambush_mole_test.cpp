// The mole's cycle: surface near where it dug in, look about, throw one
// rock, dig in; gone only when it surfaces where there is no ground.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/mole.hpp"
#include "thrower_world.hpp"

namespace hopland::test {
namespace {

constexpr double kFloor = 800;

bool is_mole(const Instance* i) { return i && i->type_name().rfind("Mole", 0) == 0; }

TEST(Mole, CyclesThroughItsFormsThrowingOneRockFromAbove) {
  ASSERT_TRUE(has_art("mole_attack"));
  ThrowerWorld w;
  // Ground far and wide, the player high up to the right.
  w.start({solid(0, kFloor, 6000, 100), place("MoleAppear", 3000, kFloor),
           place("Onlooker", 5000, 200)},
          7, 6000);
  const InstanceId id = w.get("MoleAppear").id();
  std::vector<std::string> order;
  std::vector<double> surfaced;
  int rocks = 0;
  for (int f = 0; f < 600; ++f) {
    const int before = w.count("Rock");
    const double mx = w.by_id(id)->x, my = w.by_id(id)->y;
    w.frames(1);
    Instance* mole = w.by_id(id);
    ASSERT_NE(mole, nullptr);
    ASSERT_TRUE(is_mole(mole));
    if (order.empty() || order.back() != mole->type_name()) {
      order.push_back(mole->type_name());
      if (mole->type_name() == "MoleAppear") surfaced.push_back(mole->x);
    }
    if (w.count("Rock") > before) {
      ++rocks;
      ASSERT_EQ(mole->type_name(), "MoleAttack");
      const Instance* rock = w.all("Rock").back();
      EXPECT_EQ(rock->x - rock->speed_x, mx + 10) << "from its right hand: it faces the player";
      EXPECT_EQ(rock->y - rock->speed_y, my - 95);
      EXPECT_GT(rock->xscale, 0);
      EXPECT_LT(rock->speed_y, 0) << "thrown up at the player";
    }
  }
  ASSERT_GE(order.size(), 8u);
  const std::vector<std::string> cycle{"MoleAppear", "MoleIdle", "MoleAttack", "MoleDig"};
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], cycle[i % 4]) << i;
  const auto attacks = std::count(order.begin(), order.end(), "MoleAttack");
  // A throw animation still playing when the run stopped may not have thrown yet.
  EXPECT_GE(rocks, attacks - 1);
  EXPECT_LE(rocks, attacks);
  EXPECT_LE(std::abs(surfaced[0] - 3000), 400) << "near where the level placed it";
  for (std::size_t i = 1; i < surfaced.size(); ++i) {
    EXPECT_LE(std::abs(surfaced[i] - surfaced[i - 1]), 400);
    EXPECT_EQ(surfaced[i], std::round(surfaced[i]));
  }
  EXPECT_GE(surfaced.size(), 3u);
  EXPECT_NE(surfaced[1], surfaced[2]) << "a new spot each time";
}

TEST(Mole, SurfacingWhereTheGroundTestFailsItIsGoneForGood) {
  ThrowerWorld w;
  // Ground only far to the left: wherever it comes up, nothing lies beside it.
  w.start({solid(0, kFloor, 200, 100), place("MoleAppear", 2000, kFloor),
           place("Onlooker", 2500, kFloor)});
  w.frames(1);
  for (int f = 0; f < 300; ++f) {
    for (Instance* i : w.room().everything())
      ASSERT_FALSE(is_mole(i) && !i->removed()) << "frame " << f;
    w.frames(1);
  }
}

TEST(Mole, ShotsPassItAndItIsNoEnemy) {
  ThrowerWorld w;
  w.start({solid(0, kFloor, 6000, 100), place("MoleIdle", 3000, kFloor),
           place("Onlooker", 3500, kFloor)});
  EXPECT_FALSE(w.get("MoleIdle").is(Kind::Enemy));
  EXPECT_EQ(read_field(w.get("MoleIdle"), "hp").value_or(0), 1);
}

}  // namespace
}  // namespace hopland::test
