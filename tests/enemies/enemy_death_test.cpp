// How enemies die: hit points, kill signals, falling out, the death effect,
// and the kill that reaches only the enemies that are switched on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "enemies/enemy_signals.hpp"
#include "enemy_world.hpp"
#include "roles/enemy.hpp"

namespace hopland::test {
namespace {

using ::testing::Contains;

constexpr double kFloor = 800;

// One walker on a long floor, with the onlooker 500 units above the ground and so out of its way.
std::vector<PlacedObject> flat(const std::string& type, double x = 600) {
  return {solid(0, kFloor, 2000, 100), place(type, x, kFloor), place("Onlooker", 900, 300)};
}

TEST(ShotHit, HopsAndTurnsTowardsTheShot) {
  EnemyWorld w;
  w.start(flat("BlueSnail"));
  Walker& e = w.walker("BlueSnail");
  w.frames(30);
  // It has to be walking left first, or a shot from its right would not come from behind and the
  // turn would prove nothing.
  ASSERT_LT(e.hsp, 0);
  const double y = e.y;
  as_enemy(e)->shot_hit(1, e.x + 40);  // from behind, on its right
  EXPECT_EQ(e.hp, 2);
  EXPECT_EQ(e.vsp, -2);
  EXPECT_EQ(e.hsp, 0);
  EXPECT_EQ(e.gotodir, 1);
  w.frames(1);
  // The first frame lifts it by 1.2 only, 0.8 less than the vsp of -2 that the hit set.
  EXPECT_DOUBLE_EQ(e.y, y - 1.2) << "a small hop";
  w.frames(60);
  EXPECT_GT(e.hsp, 0) << "walking at the shooter";
  EXPECT_GT(e.xscale, 0);
  // The second shot comes from the left and takes it from 2 hit points to 1. The turn is checked
  // at once, without running a frame.
  as_enemy(e)->shot_hit(1, e.x - 40);
  EXPECT_EQ(e.gotodir, -1);
}

TEST(ShotHit, TheLastHitPointKillsOnTheNextUpdate) {
  EnemyWorld w;
  w.start(flat("BlueSnail"));
  Walker& e = w.walker("BlueSnail");
  w.frames(1);
  w.sounds();
  // From 3 hit points this leaves 0.5, which is still above zero, so the snail survives its next
  // update. The shot after it brings the total to -0.5.
  as_enemy(e)->shot_hit(2.5, e.x + 10);
  w.frames(1);
  ASSERT_NE(w.first("BlueSnail"), nullptr) << "half a point left";
  as_enemy(e)->shot_hit(1, e.x + 10);
  ASSERT_NE(w.first("BlueSnail"), nullptr) << "it dies in its own update";
  // The snail is removed in this frame, so the reference to it must not be used from here on.
  w.frames(1);
  EXPECT_EQ(w.first("BlueSnail"), nullptr);
  ASSERT_NE(w.death_effect(), nullptr);
  EXPECT_EQ(w.death_effect()->spritedead, "blue_snail_dead");
  EXPECT_THAT(w.sounds(), Contains("sfx_death"));
}

TEST(FallingOut, BelowTheRoomAWalkerDiesButAPiranhaLivesOn) {
  EnemyWorld w;
  w.start({place("Snail", 300, 500), place("Piranha", 600, 500), place("Onlooker", 450, 900)});
  bool effect_seen = false;
  for (int i = 0; i < 60 && w.first("Snail"); ++i) {
    w.frames(1);
    // Overwritten on every pass, so after the loop it tells whether an effect was there in the
    // last frame run, the one in which the snail went.
    effect_seen = w.death_effect() != nullptr;
  }
  EXPECT_EQ(w.first("Snail"), nullptr);
  EXPECT_TRUE(effect_seen || w.death_effect());
  EXPECT_THAT(w.sounds(), Contains("sfx_death"));
  // The piranha gets 200 more frames, so its y beyond 1000 shows that it was left to fall and had
  // not merely been slower to die.
  w.frames(200);
  ASSERT_NE(w.first("Piranha"), nullptr);
  EXPECT_GT(w.first("Piranha")->y, 1000);
}

TEST(Piranha, LeapsThroughTerrainAndLandsOnlyOnBlocks) {
  // A pool: a block at the bottom, the bank's terrain beside and above it.
  EnemyWorld w;
  // The block's top is at 600, where the piranha stands. The terrain strip spans y 400 to 432
  // right above it, in the way of any leap that terrain could stop.
  w.start({solid(0, kFloor, 2000, 100), place("MarkedBlock", 568, 600), solid(100, 400, 800, 32),
           place("Piranha", 600, 600), place("Onlooker", 900, 300)});
  Walker& p = w.walker("Piranha");
  w.frames(1);
  ASSERT_EQ(p.grounded, 1) << "it stands on the block";
  p.vsp = p.jumpsp;  // the leap its ledge rule gives it
  double highest = p.y;
  bool landed_on_terrain = false;
  for (int i = 0; i < 200; ++i) {
    w.frames(1);
    highest = std::min(highest, p.y);
    // Grounded more than 10 units above the block's top means it came to rest on something else;
    // on the strip its y would be 400.
    landed_on_terrain = landed_on_terrain || (p.grounded == 1 && p.y < 590);
  }
  // Smaller y is higher: the leap has to pass y 200, well clear of the strip's top at 400.
  EXPECT_LT(highest, 400 - 200) << "through the terrain above";
  EXPECT_EQ(read_field(test::existing(w.first("MarkedBlock")), "breakbrick"), 0.0)
      << "no head bump";
  EXPECT_FALSE(landed_on_terrain);
  EXPECT_NEAR(p.y, 600, 1.0) << "back on its block";
  EXPECT_EQ(p.hsp, 0) << "it never walks";
}

// The death effect faces the way the walker faced for some types, and is
// always unflipped for the others.
struct FacingCase {
  const char* type;
  // True when the effect keeps the walker's leftward flip, false when it is drawn unflipped
  // whatever the walker did.
  bool faces_left;
};
class DeathFacingTest : public ::testing::TestWithParam<FacingCase> {};

TEST_P(DeathFacingTest, TheEffectOfAWalkerWalkingLeft) {
  const FacingCase c = GetParam();
  EnemyWorld w;
  w.start(flat(c.type));
  Walker& e = w.walker(c.type);
  w.frames(20);
  // Without a flipped walker, a copied facing and a fixed one would look the same.
  ASSERT_LT(e.xscale, 0) << "walking left";
  e.death = 1;
  w.frames(1);
  EnemyDeath* d = w.death_effect();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->xscale < 0, c.faces_left);
  // The sign was checked above, so only the size is compared here, for both kinds of type.
  EXPECT_DOUBLE_EQ(std::abs(d->xscale), 0.5) << "as big as the walker";
}
INSTANTIATE_TEST_SUITE_P(Walkers, DeathFacingTest,
                         ::testing::Values(FacingCase{"Snail", true}, FacingCase{"Boar", false},
                                           FacingCase{"Mummy", true}, FacingCase{"Rat", false}),
                         [](const auto& info) { return std::string(info.param.type); });

TEST(EnemyDeathEffect, PopsUpThenDropsOutOfViewAndHoldsItsLastPose) {
  EnemyWorld w;
  w.start(flat("Snail"));
  w.room().view.y = 500;  // bottom edge at 860: the effect is gone below 910
  Walker& e = w.walker("Snail");
  w.frames(1);
  // Taken before the frame that kills it. The snail still moves 0.3 to the left in that frame,
  // which is why the effect is expected at x - 0.3.
  const double x = e.x, y = e.y;
  e.death = 1;
  w.frames(1);
  EnemyDeath* d = w.death_effect();
  ASSERT_NE(d, nullptr);
  EXPECT_DOUBLE_EQ(d->x, x - 0.3) << "where the walker stood after its last move";
  EXPECT_EQ(d->frame_speed, 0.3);
  std::vector<double> ys;
  // Each position is stored before the next frame runs, so the list starts where the effect
  // appeared and ends at the last place it was seen.
  while (w.death_effect() && ys.size() < 300) {
    ys.push_back(w.death_effect()->y);
    w.frames(1);
  }
  ASSERT_LT(ys.size(), 300u) << "gone once out of sight";
  EXPECT_LT(*std::min_element(ys.begin(), ys.end()), y - 20) << "it pops up";
  ASSERT_GE(ys.size(), 2u);
  EXPECT_GT(ys.back(), 910) << "last seen below the edge";
  EXPECT_LE(ys[ys.size() - 2], 910) << "and removed as soon as it was";
}

TEST(EnemyDeathEffect, TheDeadAnimationEndsOnItsThirdFrame) {
  EnemyWorld w;
  w.start(flat("Snail"));
  EnemyDeath& d = w.room().create<EnemyDeath>(300, 100);
  // Already past the third picture, so the call has to set the frame back. Frames count from 0,
  // which makes the third one 2.
  d.frame = 3.9;
  d.animation_end();
  EXPECT_EQ(d.frame, 2);
  EXPECT_EQ(d.frame_speed, 0);
}

TEST(KillSignals, TheGoalAndTheRevivalReachOnlySwitchedOnEnemies) {
  EnemyWorld w;
  w.start({solid(0, kFloor, 6000, 100), place("Snail", 300, kFloor), place("Turtle", 500, kFloor),
           place("Snail", 5000, kFloor), place("Onlooker", 400, 300)},
          6000);
  // The box ends 10 above the floor's top, so it takes in the snail's body but leaves the ground
  // switched on.
  w.room().deactivate_region(Box{4900, 700, 5100, kFloor - 10});  // the far snail only
  kill_active_enemies(w.room());
  w.frames(1);
  // `every` still finds the switched-off snail.
  ASSERT_EQ(w.every("Snail").size(), 1u);
  EXPECT_EQ(w.every("Snail").front()->x, 5000) << "the far one was switched off";
  EXPECT_TRUE(w.every("Turtle").empty()) << "the turtle obeys `dead`";
  // Switching it back on and running a frame would bring out any kill signal that had been left on
  // it.
  w.room().activate_all();
  w.frames(1);
  EXPECT_EQ(w.all("Snail").size(), 1u) << "switched on later, it has had no signal";
}

TEST(KillSignals, DeathAloneLeavesTheTurtleAlive) {
  EnemyWorld w;
  w.start(flat("Turtle"));
  Walker& t = w.walker("Turtle");
  // This is the signal that kills the other walkers; the turtle gets ten frames to show that it
  // ignores it.
  t.death = 1;
  w.frames(10);
  ASSERT_NE(w.first("Turtle"), nullptr);
  as_enemy(t)->shot_hit(3, t.x + 5);
  w.frames(1);
  EXPECT_EQ(w.first("Turtle"), nullptr) << "shots still kill it";
  ASSERT_NE(w.death_effect(), nullptr);
  EXPECT_EQ(w.death_effect()->spritedead, "turtle_move") << "it dies looking as it lived";
}

TEST(Pause, EveryVisibleEnemyAndDeathEffectIsPictured) {
  EnemyWorld w;
  w.start({solid(0, kFloor, 2000, 100), place("Snail", 300, kFloor), place("Boar", 500, kFloor),
           place("Rat", 700, kFloor), place("Onlooker", 400, 300)});
  w.walker("Boar").death = 1;
  w.walker("Rat").visible = false;
  // The boar needs this frame to turn into its death effect. The rat lives on unseen, so only two
  // of the three are pictured.
  w.frames(1);
  auto pictures = enemy_pictures(w.room());
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0]->type_name(), "Snail");
  EXPECT_EQ(pictures[1]->type_name(), "EnemyDeath");
}

}  // namespace
}  // namespace hopland::test
