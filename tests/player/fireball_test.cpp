/*
 * Throws shots at placed enemies, coins and walls in a simulated room and checks the damage,
 * score, spark, look and flight that follow. A test first calls ready_to_throw, which writes the
 * skills to the save, starts the room and runs two frames; pressing Z then creates the shot. Tests
 * of the outcome call throw_and_wait to run until the shot is gone, while the others look at it in
 * flight. Score and coins are read from game_state(), not from the room.
 */
#include "player/fireball.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "look_world.hpp"

namespace hopland::test {
namespace {

constexpr double kFloor = 1000;
constexpr double kPlayerX = 200;

// A player who can throw, standing on the floor, with the skills saved.
void ready_to_throw(LookWorld& w, std::vector<PlacedObject> more = {}, double fire = 0,
                    double bullet = 0) {
  w.save(save_key::shoot, 1);
  w.save(save_key::fire_upgrade, fire);
  w.save(save_key::bullet, bullet);
  std::vector<PlacedObject> objs{floor_at(kFloor), place("Player", kPlayerX, kFloor)};
  objs.insert(objs.end(), more.begin(), more.end());
  w.start(objs);
  w.frames(2);
}

// Null when no shot is in flight. Callers that step frames look it up again after each one, since
// the shot may be gone by then.
Fireball* shot(LookWorld& w) { return w.room().first_of<Fireball>(); }

// Throws and runs until the shot is gone; the frames it lasted.
int throw_and_wait(LookWorld& w, int limit = 200) {
  // The tap runs one frame itself, which the returned count leaves out. With no shot after it the
  // result is -1; otherwise the loop runs at least once, so a result above 0 means a shot was
  // thrown. A shot that outlasts the limit returns the limit.
  w.tap(Key::Z);
  if (!shot(w)) return -1;
  int f = 0;
  while (shot(w) && f < limit) {
    w.frames(1);
    ++f;
  }
  return f;
}

struct DamageCase {
  double fire;
  double power;
};
class ShotDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(ShotDamage, ComesFromTheFireSkill) {
  LookWorld w;
  // Twenty hit points outlast the strongest hit in the cases, so the target is still there to be
  // read: 20 - 7 leaves 13.
  ready_to_throw(w, {place("Target", 500, kFloor, 0, 0, {{"hp", 20.0}})}, GetParam().fire);
  ASSERT_GT(throw_and_wait(w), 0);
  Instance& target = test::existing(w.first("Target"));
  EXPECT_DOUBLE_EQ(w.field(target, "hp"), 20 - GetParam().power);
  // A Target is built with hsp 5, so 0 here is the hit's doing.
  EXPECT_DOUBLE_EQ(w.field(target, "hsp"), 0);
  EXPECT_DOUBLE_EQ(w.field(target, "vsp"), -2);
  EXPECT_DOUBLE_EQ(w.field(target, "gotodir"), -1) << "it turns towards the shooter";
  EXPECT_EQ(game_state().score, 300);
}

// The power is the skill plus one, held between 1 and 7: skill 3 gives 4, and 1e300 gives the same
// 7 as skill 6.
INSTANTIATE_TEST_SUITE_P(FireSkills, ShotDamage,
                         ::testing::Values(DamageCase{0, 1}, DamageCase{3, 4}, DamageCase{6, 7},
                                           // a save holding levels no shop sells
                                           DamageCase{1e300, 7}, DamageCase{-1e300, 1}));

TEST(Shot, AnEnemyBehindTheShooterTurnsTheOtherWay) {
  LookWorld w;
  // The target stands 180 units to the left and starts with gotodir -1, so the 1 expected below
  // cannot be its starting value.
  ready_to_throw(w, {place("Target", 20, kFloor, 0, 0, {{"gotodir", -1.0}})});
  w.p().dir = 0;
  w.frames(1);
  ASSERT_GT(throw_and_wait(w), 0);
  EXPECT_DOUBLE_EQ(w.field(test::existing(w.first("Target")), "gotodir"), 1);
}

// A snail has one hit point and dies of the shot; a skeleton has ten and
// walks on. Either way the shot scores 300 and the death itself nothing.
class ShotScore : public ::testing::TestWithParam<std::pair<const char*, bool>> {};

TEST_P(ShotScore, IsThreeHundredWhetherOrNotTheHitKills) {
  const auto [type, dies] = GetParam();
  LookWorld w;
  ready_to_throw(w, {place(type, 600, kFloor)});
  ASSERT_GT(throw_and_wait(w), 0);
  w.frames(3);
  EXPECT_EQ(game_state().score, 300);
  EXPECT_EQ(w.all(type).empty(), dies);
}

INSTANTIATE_TEST_SUITE_P(Enemies, ShotScore,
                         ::testing::Values(std::pair{"Snail", true},
                                           std::pair{"Skeleton2", false}));

TEST(Shot, AFreeShotVanishesAfterExactlyOneHundredFramesLeavingASpark) {
  LookWorld w;
  ready_to_throw(w);
  w.tap(Key::Z);
  ASSERT_NE(shot(w), nullptr);
  const double start = shot(w)->xstart;
  // The tap's frame already moved the shot once, so 99 more make 100 moves of 12 units, the 1200
  // checked below.
  for (int f = 1; f < Fireball::kLifetime; ++f) {
    w.frames(1);
    ASSERT_NE(shot(w), nullptr) << "gone early, frame " << f;
  }
  const double last_x = shot(w)->x;
  EXPECT_DOUBLE_EQ(last_x - start, 1200);
  EXPECT_TRUE(w.all("HitSpark").empty());
  w.frames(1);
  EXPECT_EQ(shot(w), nullptr);
  auto sparks = w.all("HitSpark");
  ASSERT_EQ(sparks.size(), 1u);
  EXPECT_DOUBLE_EQ(sparks[0]->x, last_x);
  EXPECT_DOUBLE_EQ(sparks[0]->y, kFloor - 40);
  EXPECT_EQ(game_state().score, 0);
  // the spark flashes once and goes
  w.frames(60);
  EXPECT_TRUE(w.all("HitSpark").empty());
}

TEST(Shot, TerrainStopsItWithASparkAndShieldsWhatIsBehind) {
  LookWorld w;
  // The wall starts about 300 units from the thrower. At 12 units a frame the shot gets there in
  // about 25 frames, so a count under 40 tells a stop at the wall from the end of a free flight at
  // 100.
  ready_to_throw(w, {place("Solid", 500, 0, 100, 1000), place("Target", 700, kFloor)});
  const int frames = throw_and_wait(w);
  ASSERT_GT(frames, 0);
  EXPECT_LT(frames, 40);
  ASSERT_EQ(w.all("HitSpark").size(), 1u);
  EXPECT_LT(w.first("HitSpark")->x, 520);
  EXPECT_DOUBLE_EQ(w.field(test::existing(w.first("Target")), "hp"), 3);
  EXPECT_EQ(game_state().score, 0);
}

TEST(Shot, OnlyTheFirstEnemyItTouchesIsHit) {
  LookWorld w;
  // The boxes are 60 wide and only 5 apart, while the shot moves 12 units a frame, so it can reach
  // both in the same frame and must still hit just one.
  ready_to_throw(w, {place("Target", 500, kFloor), place("Target", 505, kFloor)});
  ASSERT_GT(throw_and_wait(w), 0);
  auto targets = w.all("Target");
  EXPECT_DOUBLE_EQ(w.field(*targets[0], "hp"), 2);
  EXPECT_DOUBLE_EQ(w.field(*targets[1], "hp"), 3);
  EXPECT_EQ(game_state().score, 300);
  EXPECT_EQ(w.all("HitSpark").size(), 1u);
}

TEST(Shot, TakesTheCoinsItPassesAndFliesOn) {
  LookWorld w;
  // Each coin gives 5 coins and 100 points, so two give 10 and 200, and the stored 20 becomes 30.
  // Fifty frames carry the shot about 600 units, past the second coin but well short of its
  // lifetime.
  ready_to_throw(w, {place("Coin", 400, kFloor - 72), place("Coin", 700, kFloor - 72)});
  w.save(save_key::money, 20);
  w.tap(Key::Z);
  w.frames(50);
  ASSERT_NE(shot(w), nullptr) << "coins do not stop it";
  EXPECT_TRUE(w.all("Coin").empty());
  EXPECT_EQ(game_state().coins, 10);
  EXPECT_EQ(game_state().score, 200);
  EXPECT_EQ(w.saved(save_key::money), 30);
}

struct LookCase {
  double bullet;
  const char* sprite;
  double scale;
};
class ShotLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(ShotLook, FollowsTheThrowingPowerWhileTheDamageFollowsOnlyTheFireSkill) {
  LookWorld w;
  // The fire skill is 2 in every case, so bulletpower stays 2 + 1 = 3 whatever look the bullet
  // level picks.
  ready_to_throw(w, {}, 2, GetParam().bullet);
  w.tap(Key::Z);
  Fireball* s = shot(w);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(w.art_name(s->sprite), GetParam().sprite);
  EXPECT_DOUBLE_EQ(s->xscale, GetParam().scale);
  EXPECT_DOUBLE_EQ(s->yscale, GetParam().scale);
  EXPECT_DOUBLE_EQ(s->frame_speed, 0.33);
  EXPECT_DOUBLE_EQ(s->bulletpower, 3);
  // a power bought later changes the next shot's look, not this one's
  w.save(save_key::bullet, GetParam().bullet == 0 ? 1 : 0);
  EXPECT_EQ(w.art_name(s->sprite), GetParam().sprite);
}

// Level 9 has no look of its own and gets that of level 0.
INSTANTIATE_TEST_SUITE_P(
    Powers, ShotLook,
    ::testing::Values(LookCase{0, "shot_fireball", 0.4}, LookCase{1, "shot_football", 0.5},
                      LookCase{2, "shot_tennisball", 0.4}, LookCase{3, "shot_snowball", 0.4},
                      LookCase{4, "shot_kunai", 0.5}, LookCase{5, "shot_shuriken", 0.4},
                      LookCase{6, "shot_plasmaball", 0.4}, LookCase{9, "shot_fireball", 0.4}));

TEST(Shot, ThrownLeftItFacesLeftAndRingsTheLaser) {
  LookWorld w;
  ready_to_throw(w);
  w.p().dir = 0;
  w.frames(1);
  // Empties the list of started sounds, so a laser found below belongs to this throw.
  w.audio().take_started();
  w.tap(Key::Z);
  Fireball* s = shot(w);
  ASSERT_NE(s, nullptr);
  EXPECT_LT(s->xscale, 0);
  EXPECT_DOUBLE_EQ(s->speed_x, -12);
  EXPECT_DOUBLE_EQ(s->gravity, 0);
  auto sounds = w.audio().take_started();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sfx_laser"), sounds.end());
}

}  // namespace
}  // namespace hopland::test
