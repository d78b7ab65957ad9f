// Every flyer and every walker that strikes back, one case each: its
// constants, its creation, a few hundred frames in the patrol fixture room
// (a floor with a 24-unit step on the left, high walls at both ends), one
// trip through its attack form where it has one, and the goal's kill.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "flyer_world.hpp"
#include "roles/enemy.hpp"

namespace hopland::test {
namespace {

// The constants are written out a second time here, apart from the tables, so a changed table
// value fails a test. Most are compared with the created enemy; depth and facing_kept are compared
// with its table row. flies also picks the starting height and adds the level-flight checks.
struct Expected {
  const char* type;
  double walksp, jumpsp, depth, hp, animsp, accel, grav;
  const char* attack;  // "" when none
  double attack_speed;
  bool flies;
  bool facing_kept;
};

// clang-format off
constexpr Expected kExpected[] = {
  {"Vulture",   4,   -5,  32,  2, 0.2,  0.15, 0,   "",               0,   true,  true},
  {"Pterosaur", 5.5, -5,  32,  2, 0.2,  0.15, 0,   "",               0,   true,  true},
  {"Bat",       4.5, -5,  32, 10, 0.2,  0.15, 0,   "",               0,   true,  true},
  {"Bat2",      5.5, -5,  32, 10, 0.2,  0.15, 0,   "",               0,   true,  true},
  {"Bee",       2,   -5,  32,  2, 0.2,  0.15, 0,   "BeeAttack",      0.3, true,  true},
  {"Kong",      4,    0,  32, 15, 0.25, 0.2,  0.8, "KongAttack",     0.3, false, false},
  {"Yeti",      4,    1,  32, 15, 0.25, 0.2,  0.8, "YetiAttack",     0.3, false, false},
  {"Scorpion",  4.5,  1,  32, 10, 0.4,  0.2,  0.8, "ScorpionAttack", 0.7, false, false},
  {"TRex",      4.5, -20, 320, 3, 0.25, 0.15, 0.8, "TRexAttack",     0.3, false, false},
  {"Beetle",    3,   -5, 320, 20, 0.15, 0.15, 0.8, "BeetleAttack",   0.7, false, false},
  {"Golem",     3,  -10, 320, 20, 0.15, 0.15, 0.8, "GolemAttack",    0.3, false, false},
};
// clang-format on

struct Case {
  Expected e;
  bool with_art;
};

// Looks among the flyers first, then among the attacking walkers; a type in neither table makes
// attack_row_of throw.
const WalkerRow& row_for(std::string_view type) {
  for (const FlyerRow& r : flyer_table())
    if (r.walker.type == type) return r.walker;
  return attack_row_of(type).walker;
}

TEST(FlyerTable, HoldsTheFiveFlyersAndTheSixAttackingWalkers) {
  // Must come first and must be an ASSERT: the loops below step through kExpected with no bounds
  // check of their own. They also fix the order, flyers before attacking walkers.
  ASSERT_EQ(flyer_table().size() + attack_walker_table().size(), std::size(kExpected));
  std::size_t i = 0;
  for (const FlyerRow& r : flyer_table()) EXPECT_EQ(r.walker.type, kExpected[i++].type);
  for (const AttackWalkerRow& r : attack_walker_table())
    EXPECT_EQ(r.walker.type, kExpected[i++].type);
}

class EveryNewEnemy : public ::testing::TestWithParam<Case> {};

TEST_P(EveryNewEnemy, IsCreatedWithItsConstantsPatrolsAttacksAndDies) {
  const Expected& ex = GetParam().e;
  const std::string type = ex.type;
  const WalkerRow& row = row_for(type);
  // With art, each world gets its own copy of the shared bank. Without art the bank is empty, and
  // the same checks must still hold.
  FlyerWorld w(GetParam().with_art ? built_art() : SpriteBank{});
  w.game().game().set_room_file("Patrol", fixture("enemies/rooms/patrol.tmj"));
  ASSERT_TRUE(w.game().game().start_room("Patrol"));
  // Walkers start on the floor at 800. Flyers start 200 above it, and still 176 above the 24-unit
  // step, so the ground scan never sets off a climb.
  const double start_y = ex.flies ? 600 : 800;
  // Created directly, with no frame run yet, so the checks below see the values that creation
  // itself sets.
  Walker& e = static_cast<Walker&>(w.room().create(type, 1000, start_y));
  const InstanceId id = e.id();

  // Creation.
  EXPECT_EQ(e.walksp, ex.walksp);
  EXPECT_EQ(e.truesp, ex.walksp);
  EXPECT_EQ(e.jumpsp, ex.jumpsp);
  EXPECT_EQ(row.probe_depth, ex.depth);
  EXPECT_EQ(e.hp, ex.hp);
  EXPECT_EQ(e.animsp, ex.animsp);
  EXPECT_EQ(e.frame_speed, ex.animsp);
  EXPECT_EQ(e.accel, ex.accel);
  EXPECT_EQ(e.grav, ex.grav);
  EXPECT_EQ(e.dir, -1);
  EXPECT_EQ(e.gotodir, -1);
  EXPECT_EQ(e.motionspd, 0);
  EXPECT_EQ(e.death, 0);
  EXPECT_EQ(e.grounded, 1) << "a flyer counts as standing on its first frame";
  EXPECT_EQ(e.shown(), e.spriteidle);
  EXPECT_TRUE(e.is(Kind::Enemy));
  EXPECT_EQ(row.death_facing == DeathFacing::Kept, ex.facing_kept);
  if (ex.flies) {
    // A flyer uses one sprite for standing, running and jumping; only the dead one differs.
    EXPECT_EQ(e.spriteidle, e.spriterun);
    EXPECT_EQ(e.spriteidle, e.spritejump);
    EXPECT_NE(e.spriteidle, e.spritedead);
  }
  // Checked without art too, so the box may not depend on a sprite being loaded.
  EXPECT_GT(e.box().width(), 0);
  EXPECT_NEAR(e.box().bottom, e.y, 4) << "its feet are at its position";

  // The patrol.
  double top_speed = 0;
  for (int i = 0; i < 400; ++i) {
    w.frames(1);
    Instance* now = w.by_id(id);
    ASSERT_NE(now, nullptr) << "died on frame " << i;
    Walker& m = static_cast<Walker&>(*now);
    // While it stings, the bee holds still under another type name. Those frames are left out of
    // the speed and position checks, but the null check above still covers them.
    if (m.type_name() != type) continue;  // the bee's sting
    top_speed = std::max(top_speed, std::abs(m.hsp));
    // 64 and 1536 are the inner faces of the room's two end walls.
    ASSERT_GE(m.box().left, 64) << "frame " << i;
    ASSERT_LE(m.box().right, 1536) << "frame " << i;
    ASSERT_LE(m.y, 800) << "never through the floor, frame " << i;
    if (ex.flies) {
      ASSERT_EQ(m.y, start_y) << "level flight, frame " << i;
    }
    // A standing enemy keeps whatever facing it had, so only moving frames are compared.
    if (m.hsp != 0) {
      ASSERT_EQ(m.xscale > 0, m.hsp > 0) << "faces the way it moves, frame " << i;
    }
  }
  // Being the highest speed seen, this shows both that walksp is reached and that it is never
  // exceeded.
  EXPECT_NEAR(top_speed, ex.walksp, 1e-9);

  // One trip through the attack form and back, restored.
  if (*ex.attack) {
    // The patrol may have ended in the middle of a sting, so wait for the ordinary form before
    // changing it by hand.
    for (int i = 0; i < 200 && w.by_id(id)->type_name() != type; ++i) w.frames(1);
    Walker& worn = static_cast<Walker&>(*w.by_id(id));
    // Worn down to 1 so that the two changes can be told apart: the attack form must carry the 1
    // over, and the return must bring back full hp, 15 for Kong. The reference is not used after
    // change_type, which replaces the object.
    worn.hp = 1;
    Walker& attack = static_cast<Walker&>(w.room().change_type(worn, ex.attack));
    EXPECT_TRUE(attack.is(Kind::Enemy));
    EXPECT_EQ(attack.frame, 0);
    EXPECT_EQ(attack.frame_speed, ex.attack_speed);
    EXPECT_EQ(attack.hp, 1);
    const int length = attack.frame_count();
    if (GetParam().with_art) {
      EXPECT_GE(length, 3) << "the attack animation exists";
    }
    int frames = 1;
    // The limit of 300 keeps an attack that never ends from hanging the test; the check after the
    // loop reports it.
    for (; w.by_id(id)->type_name() == ex.attack && frames < 300; ++frames) w.frames(1);
    EXPECT_LT(frames, 300) << "the attack ends";
    Walker& back = static_cast<Walker&>(*w.by_id(id));
    EXPECT_EQ(back.type_name(), type);
    EXPECT_EQ(back.hp, ex.hp);
  }

  // The goal's kill, and the death effect it leaves.
  for (int i = 0; i < 200 && w.by_id(id)->type_name() != type; ++i) w.frames(1);
  // Read before the kill, because the enemy is gone once the next frame has run.
  const double facing = w.by_id(id)->xscale;
  kill_active_enemies(w.room());
  w.frames(1);
  EXPECT_EQ(w.by_id(id), nullptr);
  EnemyDeath* d = w.death_effect();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->spritedead, std::string(row.sprites.dead));
  // Flyers pass on their signed facing, while the effect of an attacking walker always faces
  // right. With an xscale of -1, a Bat leaves -1 and a Kong leaves 1.
  EXPECT_DOUBLE_EQ(d->xscale, ex.facing_kept ? facing : std::abs(facing));
  if (GetParam().with_art) {
    const SpriteBank& art = w.game().game().sprites();
    // A missing sprite would not show up in the checks above, as they compare names only.
    for (const auto& name : {row.sprites.idle, row.sprites.run, row.sprites.jump, row.sprites.dead})
      EXPECT_TRUE(art.find(std::string(name))) << name << " is compiled";
  }
}

// Runs while the test program is still starting up. That works because kExpected is constexpr and
// so is ready before any such call.
std::vector<Case> cases(bool with_art) {
  std::vector<Case> out;
  for (const Expected& e : kExpected) out.push_back({e, with_art});
  return out;
}
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  return std::string(info.param.e.type);
}
// Both suites use the same case names and are told apart by their prefix. The built art is not
// loaded here but in the test body, when the first case that needs it runs.
INSTANTIATE_TEST_SUITE_P(WithoutArt, EveryNewEnemy, ::testing::ValuesIn(cases(false)), case_name);
INSTANTIATE_TEST_SUITE_P(WithBuiltArt, EveryNewEnemy, ::testing::ValuesIn(cases(true)), case_name);

}  // namespace
}  // namespace hopland::test
