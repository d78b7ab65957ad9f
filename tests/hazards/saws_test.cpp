// Saws: their tracks through terrain between markers, the spin and the two
// outlines, and what they kill.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "hazards/hazard_world.hpp"
#include "level/saw.hpp"

namespace hopland::test {
namespace {

// saw_track.tmj: the horizontal saw runs between markers at x 100 and 800
// through a wall at x 500..564; the vertical one between markers at y 100
// and 850 through a floor at y 600..664.
TEST(MovingSaw, TurnsOnlyAtMarkersAndCutsThroughTerrain) {
  LevelWorld w;
  start_fixture(w, "saw_track.tmj");
  ASSERT_TRUE(w.game().errors().empty());
  Instance* h = w.first("MovingSawH");
  Instance* v = w.first("MovingSawV");
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(h && v);
  double hlo = 1e9, hhi = -1e9, vlo = 1e9, vhi = -1e9;
  int in_wall = 0, in_floor = 0;
  for (int f = 0; f < 800; ++f) {
    w.frames(1);
    hlo = std::min(hlo, h->x), hhi = std::max(hhi, h->x);
    vlo = std::min(vlo, v->y), vhi = std::max(vhi, v->y);
    in_wall += w.room().overlaps(*h, Kind::Solid);
    in_floor += w.room().overlaps(*v, Kind::Solid);
  }
  EXPECT_GT(in_wall, 20);
  EXPECT_GT(in_floor, 20);
  // Beyond the wall and the floor, and turned back at the markers: within a
  // move of 4 plus the wider outline's reach of 48 from them, never past them.
  EXPECT_GT(hhi, 800 - 48 - 4 - 1);
  EXPECT_LT(hhi, 800);
  EXPECT_LT(hlo, 164 + 48 + 4 + 1);
  EXPECT_GT(hlo, 164);
  EXPECT_GT(vhi, 850 - 48 - 4 - 1);
  EXPECT_LT(vhi, 850);
  EXPECT_LT(vlo, 164 + 48 + 4 + 1);
  EXPECT_GT(vlo, 164);
}

TEST(MovingSaw, SpinsFiveDegreesAFrameAndSwapsItsOutlineEveryFrame) {
  LevelWorld w;
  w.start({place("MovingSawH", 500, 500)});
  Instance* s = w.first("MovingSawH");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(w.field(*s, "spd"), 4);
  EXPECT_EQ(w.field(*s, "xmov"), 4);
  Box before = s->box();
  for (int f = 1; f <= 80; ++f) {
    w.frames(1);
    ASSERT_NEAR(s->angle, std::fmod(5.0 * f, 360), 1e-9);
    const Box now = s->box();
    const double wide = now.right - now.left, tall = now.bottom - now.top;
    ASSERT_NE(wide, before.right - before.left) << "frame " << f;
    ASSERT_EQ(std::max(wide, tall), 96);
    ASSERT_EQ(std::min(wide, tall), 68);
    before = now;
  }
}

TEST(MovingSaw, TheVerticalSawStartsDownAtFour) {
  LevelWorld w;
  w.start({place("MovingSawV", 500, 500)});
  w.frames(10);
  EXPECT_NEAR(w.first("MovingSawV")->y, 540, 1e-9);
  EXPECT_NEAR(w.first("MovingSawV")->x, 500, 1e-9);
}

// The two outlines make a cross inside the round blade: a point in either
// bar is cut within two frames, a point in the corner of the blade's
// square never is.
TEST(MovingSaw, CutsWithACrossThatLeavesTheSquaresCornersAlone) {
  LevelWorld w(add_target);
  const Properties still{{"xmov", 0.0}, {"ymov", 0.0}};
  w.start({place("MovingSawH", 500, 500, 0, 0, still), place("Target", 548, 500),
           place("Target", 500, 452), place("Target", 545, 545), place("Target", 455, 455)});
  w.frames(6);
  const auto t = w.all("Target");
  EXPECT_EQ(w.field(*t[0], "death"), 1) << "right of the centre";
  EXPECT_EQ(w.field(*t[1], "death"), 1) << "above the centre";
  EXPECT_EQ(w.field(*t[2], "death"), 0) << "lower right corner";
  EXPECT_EQ(w.field(*t[3], "death"), 0) << "upper left corner";
}

TEST(MovingSaw, KillsEveryEnemyInItsWayAndGoesOn) {
  LevelWorld w;
  w.start({ground(1000), place("MovingSawH", 300, 950), place("Snail", 450, 1000),
           place("Snail", 700, 1000), place("Player", 3000, 1000)});
  ASSERT_EQ(w.all("Snail").size(), 2u);
  std::size_t effects = 0;
  for (int f = 0; f < 150; ++f) {
    w.frames(1);
    effects = std::max(effects, w.all("EnemyDeath").size());
  }
  EXPECT_TRUE(w.all("Snail").empty());
  EXPECT_GE(effects, 1u) << "they die the way enemies die";
  EXPECT_GT(w.first("MovingSawH")->x, 850);
}

// Whatever the player's size or invincibility, the saw, the deadly zone and
// the red laser kill it on touch.
struct Deadly {
  const char* type;
  double y;     // placed at x 600; the player's feet are at y 1000
  double w, h;  // a rectangle for the zone
};

class KillsThePlayer : public ::testing::TestWithParam<Deadly> {};

TEST_P(KillsThePlayer, BigAndInvincibleOrNot) {
  for (const bool tough : {false, true}) {
    LevelWorld w;
    w.save("hp", 1);
    const Properties still = std::string(GetParam().type).starts_with("MovingSaw")
                                 ? Properties{{"xmov", 0.0}, {"ymov", 0.0}}
                                 : Properties{};
    w.start({ground(1000), place("Player", 300, 1000),
             place(GetParam().type, 600, GetParam().y, GetParam().w, GetParam().h, still)});
    Player* p = w.player();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->hp, 1);
    if (tough) {
      p->invincible = 1;
      p->damaged = 1;
    }
    w.key(Key::Right, true);
    for (int f = 0; f < 200 && w.player(); ++f) w.frames(1);
    EXPECT_EQ(w.player(), nullptr) << GetParam().type << (tough ? " tough" : "");
    EXPECT_EQ(w.all("PlayerDeath").size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Hazards, KillsThePlayer,
                         ::testing::Values(Deadly{"MovingSawH", 950, 0, 0},
                                           Deadly{"MovingSawV", 950, 0, 0},
                                           Deadly{"Instadeath", 800, 64, 200},
                                           Deadly{"LaserCrash", 744, 0, 0}),
                         [](const auto& info) { return std::string(info.param.type); });

}  // namespace
}  // namespace hopland::test
