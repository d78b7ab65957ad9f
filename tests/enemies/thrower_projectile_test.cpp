// The enemy projectiles: aimed once at the player, gone at terrain or when
// their time is up; the dynamite's lob and blast; the alien fireball's bounce.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/projectile.hpp"
#include "thrower_world.hpp"

namespace hopland::test {
namespace {

constexpr double kFloor = 800;

TEST(Snowball, FliesStraightAtWhereThePlayerWasAndVanishesAfter90Frames) {
  ThrowerWorld w;
  w.start({place("Onlooker", 1600, 500), place("Snowball", 1000, 500)});
  Instance& ball = w.get("Snowball");
  EXPECT_DOUBLE_EQ(ball.speed_x, 8);
  EXPECT_DOUBLE_EQ(ball.speed_y, 0);
  // The player moves away: the snowball does not follow.
  w.get("Onlooker").y = 100;
  w.frames(89);
  ASSERT_EQ(w.count("Snowball"), 1);
  EXPECT_DOUBLE_EQ(w.get("Snowball").y, 500);
  EXPECT_DOUBLE_EQ(w.get("Snowball").speed_y, 0);
  w.frames(1);
  EXPECT_EQ(w.count("Snowball"), 0);
}

TEST(Snowball, AimsDiagonallyAtEightPixelsAFrame) {
  ThrowerWorld w;
  w.start({place("Onlooker", 1300, 900), place("Rock", 1000, 500)});
  const Instance& rock = w.get("Rock");
  EXPECT_NEAR(rock.speed_x, 8 * 0.6, 1e-9);
  EXPECT_NEAR(rock.speed_y, 8 * 0.8, 1e-9);
}

TEST(Snowball, EndsAtTheFirstTerrainItTouches) {
  ThrowerWorld w;
  w.start({place("Onlooker", 1600, 500), solid(1100, 0, 64, 1000), place("Snowball", 1000, 470)});
  w.frames(20);
  EXPECT_EQ(w.count("Snowball"), 0);
}

TEST(Snowball, WithNoPlayerItHangsStill) {
  ThrowerWorld w;
  w.start({place("Snowball", 1000, 500)});
  EXPECT_EQ(w.get("Snowball").speed_x, 0);
  EXPECT_EQ(w.get("Snowball").speed_y, 0);
}

TEST(Snowball, OnThePlayerItGoesFiveFramesAfterTheContactEnds) {
  ThrowerWorld w;
  w.start({place("Victim", 1000, 550), place("Snowball", 1000, 500)});
  Instance& ball = w.get("Snowball");
  ball.speed_x = ball.speed_y = 0;  // sits on the player
  w.frames(120);
  ASSERT_EQ(w.count("Snowball"), 1) << "re-armed on every frame of contact";
  EXPECT_TRUE(ball.is(Kind::Enemy)) << "the player's own contact rule takes the hit";
  w.victim().x = 2000;
  w.frames(4);
  EXPECT_EQ(w.count("Snowball"), 1);
  w.frames(1);
  EXPECT_EQ(w.count("Snowball"), 0);
}

TEST(Dynamite, RisesTowardAPointHighAboveThePlayerAndExplodesWhereItLands) {
  ThrowerWorld w;
  w.start(
      {solid(0, kFloor, 3000, 100), place("Onlooker", 1400, kFloor), place("Dynamite", 1000, 733)});
  Instance& stick = w.get("Dynamite");
  const double speed = std::hypot(stick.speed_x, stick.speed_y);
  EXPECT_EQ(speed, std::round(speed));
  EXPECT_GE(speed, 10);
  EXPECT_LE(speed, 14);
  // Toward (1400, 300): the direction of (400, -433).
  EXPECT_NEAR(std::atan2(stick.speed_y, stick.speed_x), std::atan2(-433, 400), 1e-9);
  EXPECT_DOUBLE_EQ(stick.gravity, 0.3);
  w.sounds();
  const InstanceId id = stick.id();
  double top = 733;
  int frames = 0;
  while (w.by_id(id) && w.by_id(id)->type_name() == "Dynamite" && frames < 300) {
    top = std::min(top, w.by_id(id)->y);
    w.frames(1);
    ++frames;
  }
  ASSERT_LT(frames, 300) << "it came down on the floor before its fuse ran out";
  EXPECT_LT(top, 733 - 60) << "a lob: up first, then down";
  Instance* blast = w.by_id(id);
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->type_name(), "Explosion");
  EXPECT_GT(blast->x, 1000);
  EXPECT_EQ(blast->speed_x, 0);
  EXPECT_EQ(blast->speed_y, 0);
  EXPECT_EQ(blast->gravity, 0);
  EXPECT_THAT(w.sounds(), ::testing::Contains("sfx_damage"));
  const double x = blast->x, y = blast->y;
  w.frames(5);
  ASSERT_NE(w.by_id(id), nullptr);
  EXPECT_EQ(w.by_id(id)->x, x) << "the blast stays where the stick was";
  EXPECT_EQ(w.by_id(id)->y, y);
  w.frames(40);
  EXPECT_EQ(w.by_id(id), nullptr) << "gone at its animation's end";
}

TEST(Dynamite, WithNothingToLandOnItExplodesWhenTheFuseRunsOut) {
  ThrowerWorld w;
  w.start({place("Onlooker", 1400, 800), place("Dynamite", 1000, 733)}, 1, 3000, 100000);
  const InstanceId id = w.get("Dynamite").id();
  w.frames(299);
  ASSERT_EQ(w.by_id(id)->type_name(), "Dynamite");
  w.frames(1);
  EXPECT_EQ(w.by_id(id)->type_name(), "Explosion");
}

TEST(Dynamite, ShotsAndStompsLeaveItBe) {
  ThrowerWorld w;
  w.start({place("Onlooker", 1400, 800), place("Dynamite", 1000, 733)}, 1, 3000, 100000);
  Instance& stick = w.get("Dynamite");
  write_field(stick, "death", 1);
  write_field(stick, "hp", -5);
  w.frames(5);
  EXPECT_EQ(w.count("Dynamite"), 1);
}

struct BounceCase {
  const char* name;
  double wall_x, wall_y, wall_w, wall_h;  // the terrain piece
  double fx, fy, px, py;                  // the fireball and the player it aims at
  bool vertical;
};

class FireballBounce : public ::testing::TestWithParam<BounceCase> {};

TEST_P(FireballBounce, ReversesOneSpeedByWhereThePieceLies) {
  const BounceCase& c = GetParam();
  ThrowerWorld w;
  w.start({solid(c.wall_x, c.wall_y, c.wall_w, c.wall_h), place("Onlooker", c.px, c.py),
           place("AlienFireball", c.fx, c.fy)});
  Instance& f = w.get("AlienFireball");
  const double sx = f.speed_x, sy = f.speed_y;
  int n = 0;
  while (f.speed_x == sx && f.speed_y == sy && n < 60) {
    w.frames(1);
    ++n;
  }
  ASSERT_LT(n, 60) << "it met the piece";
  if (c.vertical) {
    EXPECT_EQ(f.speed_x, sx);
    EXPECT_EQ(f.speed_y, -sy);
  } else {
    EXPECT_EQ(f.speed_x, -sx);
    EXPECT_EQ(f.speed_y, sy);
  }
  EXPECT_EQ(read_field(f, "bounce").value_or(0), 1);
}

INSTANTIATE_TEST_SUITE_P(Pieces, FireballBounce,
                         ::testing::Values(
                             // a floor well below: the fireball falls onto its top edge
                             BounceCase{"Floor", 700, 900, 600, 64, 1000, 600, 1100, 1400, true},
                             // a ceiling well above
                             BounceCase{"Ceiling", 700, 200, 600, 64, 1000, 600, 1100, -200, true},
                             // a wall piece at its own height
                             BounceCase{"Wall", 1200, 590, 64, 24, 1000, 600, 1600, 600, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AlienFireball, PlacedBeforeThePlayerItStillFliesAtIt) {
  ThrowerWorld w;
  w.start({place("AlienFireball", 1000, 500), place("Onlooker", 1000, 900)});
  EXPECT_DOUBLE_EQ(w.get("AlienFireball").speed_x, 0);
  EXPECT_DOUBLE_EQ(w.get("AlienFireball").speed_y, 8);
}

TEST(AlienFireball, TwoPiecesWithinFiveFramesBounceItOnce) {
  ThrowerWorld w;
  // A wall of two stacked pieces at its height: both are met at once.
  w.start({solid(1200, 580, 64, 20), solid(1200, 600, 64, 20), place("Onlooker", 1600, 600),
           place("AlienFireball", 1000, 600)});
  Instance& f = w.get("AlienFireball");
  int flips = 0;
  double last = f.speed_x;
  for (int i = 0; i < 60; ++i) {
    w.frames(1);
    if (f.speed_x != last) ++flips;
    last = f.speed_x;
  }
  EXPECT_EQ(flips, 1);
  EXPECT_LT(f.speed_x, 0);
}

TEST(AlienFireball, LeavesASparkWhenItGoes) {
  ThrowerWorld w;
  w.start({place("Onlooker", 2900, 500), place("AlienFireball", 100, 500)});
  w.frames(199);
  EXPECT_EQ(w.count("HitSpark"), 0);
  ASSERT_EQ(w.count("AlienFireball"), 1);
  const double x = w.get("AlienFireball").x;
  w.frames(1);
  EXPECT_EQ(w.count("AlienFireball"), 0);
  ASSERT_EQ(w.count("HitSpark"), 1);
  EXPECT_NEAR(w.get("HitSpark").x, x, 8.0 + 1e-9);
}

}  // namespace
}  // namespace hopland::test
