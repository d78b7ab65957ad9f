// Every walker type, one case each: its constants as the game designer set
// them, its creation, and a few hundred frames of patrol in a fixture room
// (a floor with a 24-unit step up on the left and high walls at both ends).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "enemy_world.hpp"
#include "roles/enemy.hpp"

namespace hopland::test {
namespace {

struct Expected {
  const char* type;
  double walksp, jumpsp, depth, hp, animsp;
  // Roles separated by ";", roles sharing one animation joined by "=".
  const char* animations;
  bool facing_kept;
};

// clang-format off
constexpr Expected kExpected[] = {
  {"Snail",           2,   -15,   32,  1, 0.15, "idle; jump = run; dead",       true},
  {"BlueSnail",       2,   -15,   32,  3, 0.15, "idle; jump = run; dead",       true},
  {"Slime",           2,   -15,   32,  3, 0.15, "idle = jump = run; dead",      true},
  {"Slime2",          2,   -15,   32,  6, 0.15, "idle = jump = run; dead",      true},
  {"Golem2",          4,   -15,   32,  3, 0.15, "idle; jump = run; dead",       true},
  {"PrehistoricMan",  4,   -20, 1020,  3, 0.25, "idle; jump; run; dead",        true},
  {"PrehistoricMan2", 5,   -10, 1020,  3, 0.25, "idle; jump; run; dead",        true},
  {"Mummy",           2,     3, 1020,  3, 0.1,  "idle = jump; run; dead",       true},
  {"Skeleton",        3,     3, 1020,  6, 0.1,  "idle = jump; run; dead",       true},
  {"Skeleton2",       4,     3, 1020, 10, 0.1,  "idle = jump; run; dead",       true},
  {"Warrior",         3.5,   3, 1020, 15, 0.25, "idle = jump; run; dead",       true},
  {"Warrior2",        5,     3, 1020, 20, 0.4,  "idle = jump; run; dead",       true},
  {"Shroom",          2,    -2,  320,  1, 0.15, "idle = jump = run; dead",      false},
  {"Shroom2",         2.5,  -5,  320,  3, 0.15, "idle = jump = run; dead",      false},
  {"Penguin",         3,   -15,   32,  3, 0.15, "idle = jump; run; dead",       false},
  {"PinkPenguin",     2.5, -15,   32,  3, 0.15, "idle = jump; run; dead",       false},
  {"Rat",             5,     0,   32,  3, 0.25, "idle; jump = run; dead",       false},
  {"Boar",            4.5, -10,   32,  5, 0.15, "idle = jump; run; dead",       false},
  {"Triceratops",     4.5, -15,   32,  3, 0.25, "idle = jump; run; dead",       false},
  {"Turtle",          1.5,  -5,   32,  3, 0.15, "idle = jump = run = dead",     false},
  {"Piranha",         0,   -40,   32,  3, 0.15, "idle = jump = run; dead",      false},
};
// clang-format on

const std::string& role(const Walker& w, const std::string& name) {
  if (name == "idle") return w.spriteidle;
  if (name == "run") return w.spriterun;
  if (name == "jump") return w.spritejump;
  if (name == "dead") return w.spritedead;
  throw std::runtime_error("no role " + name);
}

// Roles in one group share a sprite; roles in different groups do not.
void expect_shared_animations(const Walker& w, const std::string& pattern) {
  std::vector<std::vector<std::string>> groups;
  std::stringstream all(pattern);
  for (std::string group; std::getline(all, group, ';');) {
    groups.emplace_back();
    std::stringstream g(group);
    for (std::string r; std::getline(g, r, '=');) {
      r.erase(std::remove(r.begin(), r.end(), ' '), r.end());
      groups.back().push_back(r);
    }
  }
  for (std::size_t a = 0; a < groups.size(); ++a) {
    for (const std::string& r : groups[a]) {
      EXPECT_EQ(role(w, r), role(w, groups[a].front()))
          << r << " shares with " << groups[a].front();
      EXPECT_FALSE(role(w, r).empty());
      for (std::size_t b = a + 1; b < groups.size(); ++b)
        EXPECT_NE(role(w, r), role(w, groups[b].front())) << r << " is not " << groups[b].front();
    }
  }
}

struct Case {
  Expected e;
  bool with_art;
};

class EveryWalker : public ::testing::TestWithParam<Case> {};

TEST(WalkerTable, HoldsTheTwentyOneWalkersInOrder) {
  ASSERT_EQ(walker_table().size(), std::size(kExpected));
  for (std::size_t i = 0; i < std::size(kExpected); ++i)
    EXPECT_EQ(walker_table()[i].type, kExpected[i].type);
}

TEST_P(EveryWalker, IsCreatedWithItsConstantsAndPatrolsTheFixtureRoom) {
  const Expected& ex = GetParam().e;
  const WalkerRow& row = row_of(ex.type);
  EnemyWorld w(GetParam().with_art ? built_art() : SpriteBank{});
  w.game().game().set_room_file("Patrol", fixture("enemies/rooms/patrol.tmj"));
  ASSERT_TRUE(w.game().game().start_room("Patrol"));
  Walker& e = static_cast<Walker&>(w.room().create(ex.type, 1000, 800));

  // Creation.
  EXPECT_EQ(e.walksp, ex.walksp);
  EXPECT_EQ(e.truesp, ex.walksp);
  EXPECT_EQ(e.jumpsp, ex.jumpsp);
  EXPECT_EQ(row.probe_depth, ex.depth);
  EXPECT_EQ(e.hp, ex.hp);
  EXPECT_EQ(e.animsp, ex.animsp);
  EXPECT_EQ(e.frame_speed, ex.animsp);
  EXPECT_EQ(e.grav, 0.8);
  EXPECT_EQ(e.accel, 0.15);
  EXPECT_EQ(e.dir, -1);
  EXPECT_EQ(e.gotodir, -1);
  EXPECT_EQ(e.motionspd, 0);
  EXPECT_EQ(e.death, 0);
  EXPECT_EQ(e.grounded, 1);
  EXPECT_EQ(e.shown(), e.spriteidle);
  EXPECT_EQ(row.death_facing == DeathFacing::Kept, ex.facing_kept);
  EXPECT_TRUE(e.is(Kind::Enemy));
  EXPECT_EQ(e.is(Kind::Piranha), std::string(ex.type) == "Piranha");
  expect_shared_animations(e, ex.animations);

  // The body: from the idle art when it exists, from the row until then.
  const auto idle_art = w.game().game().sprites().find(e.spriteidle);
  Box local = row.fallback_box;
  if (idle_art) {
    const Sprite& s = w.game().game().sprites().get(*idle_art);
    local = {s.box.left - s.origin_x, s.box.top - s.origin_y, s.box.right - s.origin_x,
             s.box.bottom - s.origin_y};
  }
  const Box b = e.box();
  EXPECT_DOUBLE_EQ(b.width(), local.width() * 0.5);
  EXPECT_DOUBLE_EQ(b.height(), local.height() * 0.5);
  EXPECT_GT(b.width(), 0);
  EXPECT_NEAR(b.bottom, e.y, 4) << "its feet are at its position";

  // The patrol.
  double top_speed = 0, lowest_vsp = 0;
  const bool piranha = e.is(Kind::Piranha);
  for (int i = 0; i < 400; ++i) {
    w.frames(1);
    ASSERT_NE(w.first(ex.type), nullptr) << "died on frame " << i;
    top_speed = std::max(top_speed, std::abs(e.hsp));
    lowest_vsp = std::min(lowest_vsp, e.vsp);
    ASSERT_EQ(e.walksp, ex.walksp);
    ASSERT_GE(e.box().left, 64) << "frame " << i;
    ASSERT_LE(e.box().right, 1536) << "frame " << i;
    if (!piranha) {
      ASSERT_LE(e.y, 800) << "never through the floor, frame " << i;
    }
    if (e.hsp != 0) {
      ASSERT_EQ(e.xscale > 0, e.hsp > 0) << "faces the way it walks, frame " << i;
    }
  }
  EXPECT_NEAR(top_speed, ex.walksp, 1e-9);
  // Only a walker with an upward hop hops at the step; the piranha has
  // fallen through the floor by then (it lands only on blocks) and lives.
  EXPECT_EQ(lowest_vsp < 0, ex.jumpsp < 0 && !piranha) << "lowest vsp " << lowest_vsp;
  if (piranha) {
    EXPECT_GT(e.y, w.room().height);
  }

  // The goal's kill, and the death effect it leaves.
  const double facing = e.xscale;
  kill_active_enemies(w.room());
  w.frames(1);
  EXPECT_EQ(w.first(ex.type), nullptr);
  EnemyDeath* d = w.death_effect();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->spritedead, std::string(row.sprites.dead));
  EXPECT_DOUBLE_EQ(d->xscale, ex.facing_kept ? facing : std::abs(facing));
}

std::vector<Case> cases(bool with_art) {
  std::vector<Case> out;
  for (const Expected& e : kExpected) out.push_back({e, with_art});
  return out;
}
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return std::string(info.param.e.type);
}
INSTANTIATE_TEST_SUITE_P(WithoutArt, EveryWalker, ::testing::ValuesIn(cases(false)), case_name);
INSTANTIATE_TEST_SUITE_P(WithBuiltArt, EveryWalker, ::testing::ValuesIn(cases(true)), case_name);

// At the edge of a bottomless pit a walker turns back and lives, except the
// fast ones that never hop: they brake on past the column they scan (16
// units ahead), find no ground there, turn again and walk off. The body's
// width does not save them.
class AtAPit : public ::testing::TestWithParam<Case> {};

TEST_P(AtAPit, AWalkerTurnsAndStaysOnTheGroundUnlessItBrakesPastItsScan) {
  const Expected& ex = GetParam().e;
  const std::string type = ex.type;
  if (type == "Piranha") GTEST_SKIP() << "it stands only on blocks";
  const bool falls = type == "Rat" || type == "Skeleton2" || type == "Warrior2";
  EnemyWorld w(GetParam().with_art ? built_art() : SpriteBank{});
  w.start({solid(400, 800, 1600, 100), place(type, 700, 800), place("Onlooker", 900, 300)});
  Walker& e = w.walker(type);
  bool turned = false;
  for (int i = 0; i < 400 && w.first(type); ++i) {
    turned = turned || e.gotodir == 1;
    w.frames(1);
  }
  EXPECT_TRUE(turned);
  ASSERT_EQ(w.first(type) == nullptr, falls);
  if (!falls) {
    EXPECT_NEAR(e.y, 799.5, 0.5) << "back on the ground";
  }
}

INSTANTIATE_TEST_SUITE_P(WithoutArt, AtAPit, ::testing::ValuesIn(cases(false)), case_name);
INSTANTIATE_TEST_SUITE_P(WithBuiltArt, AtAPit, ::testing::ValuesIn(cases(true)), case_name);

}  // namespace
}  // namespace hopland::test
