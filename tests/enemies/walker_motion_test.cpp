// How walkers move: speeding up, ledges and drops, walls, blocks, the far freeze.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "enemy_world.hpp"

namespace hopland::test {
namespace {

constexpr double kFloor = 800;

// Landing stops the feet less than a unit above the ground.
void expect_on_ground(const Walker& e, double top) {
  EXPECT_LE(e.y, top);
  EXPECT_GT(e.y, top - 1);
}

// Every walker that walks at all, on flat ground, heading left.
class FlatGround : public ::testing::TestWithParam<WalkerRow> {};

TEST_P(FlatGround, ReachesTopSpeedAfterTopSpeedOverAccelFramesRoundedUp) {
  const WalkerRow& row = GetParam();
  EnemyWorld w;
  w.start({solid(0, kFloor, 2000, 100), place(std::string(row.type), 1500, kFloor),
           place("Onlooker", 1500, 500)});
  Walker& e = w.walker(std::string(row.type));
  const int n = static_cast<int>(std::ceil(row.walksp / row.accel - 1e-9));
  w.frames(n - 1);
  EXPECT_GT(e.hsp, -row.walksp + 1e-9) << "not at top speed a frame early";
  w.frames(1);
  EXPECT_NEAR(e.hsp, -row.walksp, 1e-9);
  const double x = e.x;
  w.frames(100);
  EXPECT_NEAR(e.hsp, -row.walksp, 1e-9);
  EXPECT_NEAR(e.x, x - 100 * row.walksp, 1e-6);
  EXPECT_EQ(e.y, kFloor);
  EXPECT_EQ(e.grounded, 1);
  EXPECT_LT(e.xscale, 0) << "walking left faces left";
}

std::vector<WalkerRow> walking_rows() {
  std::vector<WalkerRow> out;
  for (const WalkerRow& r : walker_table())
    if (r.walksp > 0) out.push_back(r);
  return out;
}
INSTANTIATE_TEST_SUITE_P(Walkers, FlatGround, ::testing::ValuesIn(walking_rows()),
                         [](const auto& info) { return std::string(info.param.type); });

// Upper ground to the right of x = 400, the lower ground `drop` below it.
std::vector<PlacedObject> ledge(double drop, const std::string& type) {
  return {solid(400, kFloor - drop, 1600, 100 + drop), solid(0, kFloor, 400, 100),
          place(type, 600, kFloor - drop), place("Onlooker", 900, 300)};
}

TEST(Ledge, ShortWalkerHopsDownA24UnitStepAndLandsBelow) {
  EnemyWorld w;
  w.start(ledge(24, "Snail"));
  Walker& e = w.walker("Snail");
  double lowest_vsp = 0, highest = e.y;
  for (int i = 0; i < 200 && !(e.x < 390 && e.grounded == 1); ++i) {
    w.frames(1);
    lowest_vsp = std::min(lowest_vsp, e.vsp);
    highest = std::min(highest, e.y);
  }
  // The hop (-15) has had one frame of gravity when the frame ends.
  EXPECT_DOUBLE_EQ(lowest_vsp, -15 + 0.8);
  EXPECT_LT(highest, kFloor - 24 - 100) << "a real hop, not a step";
  EXPECT_EQ(e.grounded, 1);
  expect_on_ground(e, kFloor);
  EXPECT_LT(e.x, 400);
  EXPECT_EQ(e.gotodir, -1);
}

TEST(Ledge, ShortWalkerTurnsAtA64UnitDropBrakingFirst) {
  EnemyWorld w;
  w.start(ledge(64, "Snail"));
  Walker& e = w.walker("Snail");
  double leftmost = e.x;
  int turned_at = -1;
  std::vector<double> xs;
  for (int i = 0; i < 300; ++i) {
    w.frames(1);
    xs.push_back(e.x);
    leftmost = std::min(leftmost, e.x);
    if (turned_at < 0 && e.gotodir == 1) turned_at = i;
    ASSERT_EQ(e.y, kFloor - 64) << "it never leaves the upper ground, frame " << i;
  }
  ASSERT_GE(turned_at, 0);
  // Braking from full speed: it goes on left for a few frames after turning.
  EXPECT_LT(xs.at(turned_at + 3), xs.at(turned_at));
  EXPECT_GT(leftmost, 400 - 22) << "the body stays over the ground";
  EXPECT_GT(e.x, 600) << "and walks away from the edge";
  EXPECT_GT(e.hsp, 0);
}

TEST(Ledge, RatStepsDownWithoutHopping) {
  EnemyWorld w;
  w.start(ledge(24, "Rat"));
  Walker& e = w.walker("Rat");
  double lowest_vsp = 0;
  for (int i = 0; i < 100; ++i) {
    w.frames(1);
    lowest_vsp = std::min(lowest_vsp, e.vsp);
  }
  EXPECT_GE(lowest_vsp, 0);
  expect_on_ground(e, kFloor);
  EXPECT_LT(e.x, 400);
}

TEST(Ledge, ShroomStepsOffA300UnitDropButTurnsAtA400UnitOne) {
  for (double drop : {300.0, 400.0}) {
    EnemyWorld w;
    w.start(ledge(drop, "Shroom"), 2000, 1200);
    Walker& e = w.walker("Shroom");
    w.frames(400);
    if (drop < 320)
      EXPECT_NEAR(e.y, kFloor - 0.5, 0.5) << "down a " << drop << " drop";
    else
      EXPECT_EQ(e.y, kFloor - drop) << "turned at a " << drop << " drop";
  }
}

TEST(Mummy, StandsPressedAgainstAWallWithItsIdleAnimation) {
  EnemyWorld w;
  w.start({solid(0, kFloor, 2000, 100), solid(300, kFloor - 48, 64, 48),
           place("Mummy", 600, kFloor), place("Onlooker", 900, 300)});
  Walker& e = w.walker("Mummy");
  w.frames(300);
  const double x = e.x;
  for (int i = 0; i < 60; ++i) {
    w.frames(1);
    ASSERT_EQ(e.gotodir, -1) << "a mummy never turns at a wall";
    ASSERT_EQ(e.grounded, 1);
    ASSERT_EQ(e.shown(), "mummy_idle");
  }
  EXPECT_NEAR(e.x, x, 0.2);
  EXPECT_LE(e.box().left - 364, 1.0) << "pressed against the wall";
  EXPECT_GE(e.box().left, 364);
}

TEST(Mummy, WalksOffA500UnitDropAndFalls) {
  EnemyWorld w;
  w.start(ledge(500, "Mummy"), 2000, 1200);
  Walker& e = w.walker("Mummy");
  double top_speed = 0, highest = e.y;
  for (int i = 0; i < 300; ++i) {
    w.frames(1);
    top_speed = std::max(top_speed, e.vsp);
    highest = std::min(highest, e.y);
  }
  EXPECT_EQ(highest, kFloor - 500) << "no hop on the way down";
  EXPECT_EQ(top_speed, 15) << "falling speed is capped";
  expect_on_ground(e, kFloor);
  EXPECT_LT(e.x, 400);
  EXPECT_EQ(e.grounded, 1);
}

TEST(Walls, ShortWalkerHopsOverALowWallAndTurnsAtAHighOne) {
  EnemyWorld w;
  w.start({solid(0, kFloor, 2000, 100), solid(300, kFloor - 30, 64, 30), solid(100, 0, 64, 800),
           place("Snail", 600, kFloor), place("Onlooker", 700, 300)});
  Walker& e = w.walker("Snail");
  bool crossed = false;
  int turns = 0;
  double heading = e.gotodir;
  for (int i = 0; i < 300; ++i) {
    w.frames(1);
    crossed = crossed || e.box().right < 300;
    if (e.gotodir != heading) ++turns;
    heading = e.gotodir;
    ASSERT_GE(e.box().left, 164) << "never through the high wall";
  }
  EXPECT_TRUE(crossed) << "over the low wall";
  EXPECT_GE(turns, 1) << "it falls back from the high wall and turns";
}

// A head that meets a block from below marks it as struck.
TEST(Blocks, AHoppingHeadStrikesTheBlockAbove) {
  EnemyWorld w;
  w.start({solid(0, kFloor, 2000, 100), solid(0, kFloor - 24, 400, 24),
           place("MarkedBlock", 370, 620), place("Snail", 600, kFloor),
           place("Onlooker", 900, 300)});
  Instance* block = w.first("MarkedBlock");
  ASSERT_NE(block, nullptr);
  Walker& e = w.walker("Snail");
  bool stopped_under_block = false;
  for (int i = 0; i < 200 && read_field(*block, "breakbrick") == 0.0; ++i) {
    w.frames(1);
    stopped_under_block = e.vsp == 0 && e.grounded == 0;
  }
  EXPECT_EQ(read_field(*block, "breakbrick"), 1.0);
  EXPECT_TRUE(stopped_under_block) << "the head stops under the block";
  EXPECT_NEAR(e.box().top, 684, 1.0);
}

TEST(Blocks, AHoppingHeadShattersABrick) {
  EnemyWorld w;
  w.start({solid(0, kFloor, 2000, 100), solid(0, kFloor - 24, 400, 24), place("Brick", 370, 620),
           place("Snail", 600, kFloor), place("Onlooker", 900, 300)});
  for (int i = 0; i < 200 && !w.all("Brick").empty(); ++i) w.frames(1);
  EXPECT_TRUE(w.all("Brick").empty());
  EXPECT_EQ(w.all("BrokenBlock").size(), 4u);
}

TEST(Blocks, AWalkerOnAStruckBlockIsThrownUp) {
  EnemyWorld w;
  w.start({place("MarkedBlock", 500, kFloor), place("Snail", 532, kFloor),
           place("Onlooker", 900, 300)});
  Walker& e = w.walker("Snail");
  w.frames(2);
  ASSERT_EQ(e.grounded, 1);
  const double y = e.y;
  write_field(test::existing(w.first("MarkedBlock")), "breakbrick",
              1);  // as the player's head does
  w.frames(1);
  EXPECT_DOUBLE_EQ(e.vsp, -5 + 0.8);
  EXPECT_DOUBLE_EQ(e.y, y - 4.2);
  EXPECT_EQ(e.shown(), "snail_move") << "airborne";
}

TEST(Freeze, WithNoPlayerEveryWalkerStandsStill) {
  std::vector<PlacedObject> objs{solid(0, kFloor, 4400, 100)};
  double x = 100;
  for (const WalkerRow& r : walker_table()) {
    if (r.kind == Kind::Piranha) objs.push_back(place("EmptyBlock", x - 32, kFloor - 64));
    objs.push_back(place(std::string(r.type), x, r.kind == Kind::Piranha ? kFloor - 64 : kFloor));
    x += 200;
  }
  EnemyWorld w;
  w.start(std::move(objs), 4400);
  std::vector<std::pair<double, double>> at;
  for (const WalkerRow& r : walker_table())
    at.emplace_back(w.walker(std::string(r.type)).x, w.walker(std::string(r.type)).y);
  w.frames(200);
  int i = 0;
  for (const WalkerRow& r : walker_table()) {
    Walker& e = w.walker(std::string(r.type));
    EXPECT_EQ(e.x, at[i].first) << r.type;
    EXPECT_EQ(e.y, at[i].second) << r.type;
    EXPECT_EQ(e.hsp, 0) << r.type;
    EXPECT_EQ(e.grounded, 1) << r.type;
    ++i;
  }
}

TEST(Freeze, FarFromThePlayerAWalkerWaitsAndCoastsToAStop) {
  EnemyWorld w;
  w.start({solid(0, kFloor, 4000, 100), place("Snail", 1500, kFloor),
           place("Onlooker", 1500 + 22 + 16 + 1001, kFloor)},
          4000);
  Walker& e = w.walker("Snail");
  w.frames(50);
  EXPECT_EQ(e.x, 1500) << "more than 1000 units from the player's box";
  // Near enough, it walks at once; when the player vanishes it coasts.
  w.first("Onlooker")->x = 1500 + 22 + 16 + 900;
  w.room().moved(test::existing(w.first("Onlooker")));
  w.frames(40);
  EXPECT_NEAR(e.hsp, -2, 1e-9);
  w.first("Onlooker")->remove();
  const double x = e.x;
  w.frames(1);
  EXPECT_LT(e.x, x) << "coasting";
  w.frames(20);
  const double stopped = e.x;
  w.frames(20);
  EXPECT_EQ(e.x, stopped);
  EXPECT_EQ(e.hsp, 0);
}

TEST(Freeze, AFrozenWalkerInTheAirSinksByItsGravity) {
  EnemyWorld w;
  w.start({solid(0, kFloor, 2000, 100), place("Snail", 500, 300)});
  Walker& e = w.walker("Snail");
  w.frames(10);
  EXPECT_NEAR(e.y, 308, 1e-9);
  EXPECT_NEAR(e.vsp, 0.8, 1e-9);
}

}  // namespace
}  // namespace hopland::test
