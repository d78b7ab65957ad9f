// The companion pet: it follows the player, jumps with it, knocks out the
// enemies it touches and always finds its way back to the player.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "core/game_state.hpp"
#include "enemies/pet.hpp"
#include "thrower_world.hpp"

namespace hopland::test {
namespace {

constexpr double kFloor = 800;

TEST(Pet, WalksToAPlayerStandingToTheRightAndStopsBesideIt) {
  ASSERT_TRUE(has_art("yeti_idle"));
  ThrowerWorld w;
  w.start({solid(0, kFloor, 3000, 100), place("Pet", 1000, kFloor), place("Victim", 1200, kFloor)});
  Pet& pet = w.get<Pet>("Pet");
  EXPECT_EQ(pet.xscale, 0.6);
  EXPECT_EQ(pet.yscale, 0.6);
  w.frames(1);
  EXPECT_EQ(pet.gotodir, 1);
  EXPECT_GT(pet.hsp, 0);
  w.frames(100);
  EXPECT_EQ(pet.hsp, 0) << "it has coasted to a stop";
  EXPECT_LT(w.room().distance(pet, w.victim()), 10);
  EXPECT_EQ(pet.gotodir, 1) << "within the band beside the player it keeps its heading";
  const double x = pet.x;
  w.frames(50);
  EXPECT_EQ(pet.x, x);
  EXPECT_EQ(pet.y, kFloor);
}

TEST(Pet, APlayerJumpMakesItJumpAndThenSpendBothAirJumps) {
  ThrowerWorld w;
  w.start({solid(0, kFloor, 3000, 100), place("Pet", 1190, kFloor), place("Victim", 1200, kFloor)});
  Pet& pet = w.get<Pet>("Pet");
  w.frames(5);
  w.sounds();
  ASSERT_EQ(pet.grounded, 1);
  Victim& player = w.victim();
  player.grounded = 0;
  player.vsp = -20;  // rising for the next frames
  w.frames(1);
  EXPECT_THAT(w.sounds(), ::testing::ElementsAre("sfx_jump"));
  EXPECT_NEAR(pet.vsp, -10 + 0.3, 1e-9);
  for (int i = 0; i < 2; ++i) {
    w.frames(1);
    EXPECT_THAT(w.sounds(), ::testing::ElementsAre("sfx_doublejump")) << "air jump " << i + 1;
    EXPECT_NEAR(pet.vsp, -10 / 1.2 + 0.3, 1e-9);
  }
  EXPECT_EQ(pet.jumps_used, 0);
  w.frames(1);
  EXPECT_THAT(w.sounds(), ::testing::IsEmpty()) << "no air jumps left";
  // Back on the ground it has both again.
  player.grounded = 1;
  player.vsp = 0;
  w.frames(120);
  EXPECT_EQ(pet.grounded, 1);
  EXPECT_EQ(pet.jumps_used, 2);
}

TEST(Pet, AfterThreeHundredFramesInAllFallingAgainstWallsItIsPutOnThePlayer) {
  ThrowerWorld w;
  w.start({solid(0, kFloor, 3000, 100), solid(1100, 0, 64, 800), place("Pet", 900, 300),
           place("Victim", 1500, kFloor)});
  Pet& pet = w.get<Pet>("Pet");
  // Falling with its right side against the wall, heading for the player.
  pet.x = 1100 - (pet.box().right - pet.x) - 2;
  pet.contpatience = 298;
  pet.vsp = 1;
  w.frames(1);
  EXPECT_EQ(pet.contpatience, 299);
  EXPECT_LT(pet.x, 1100);
  w.frames(1);
  EXPECT_EQ(pet.contpatience, 0);
  EXPECT_NEAR(pet.x, 1500, 8);
  EXPECT_NEAR(pet.y, kFloor, 8);
}

TEST(Pet, FallingOutOfTheLevelItReappearsAtThePlayer) {
  ThrowerWorld w;
  w.start({solid(1400, kFloor, 400, 100), place("Pet", 1000, 900), place("Victim", 1500, kFloor)});
  Pet& pet = w.get<Pet>("Pet");
  bool back = false;
  for (int f = 0; f < 60 && !back; ++f) {
    w.frames(1);
    back = std::abs(pet.x - 1500) < 10 && pet.y <= kFloor;
  }
  EXPECT_TRUE(back);
  EXPECT_EQ(pet.death, 0);
  EXPECT_EQ(w.count("Pet"), 1);
}

TEST(Pet, KnocksOutASnailForNoPointsButATurtleLivesOn) {
  ThrowerWorld w;
  w.start({solid(0, kFloor, 3000, 100), place("Pet", 1000, kFloor), place("Snail", 1000, kFloor),
           place("Turtle", 1010, kFloor), place("Victim", 1000, kFloor)});
  Pet& pet = w.get<Pet>("Pet");
  game_state().score = 0;
  w.frames(1);
  EXPECT_EQ(pet.a, 1);
  EXPECT_EQ(pet.sprite, built_art().id("yeti_attack"));
  EXPECT_EQ(pet.frame_speed, 0.25);
  w.frames(1);
  EXPECT_EQ(w.count("Snail"), 0);
  EXPECT_EQ(w.count("EnemyDeath"), 1);
  EXPECT_EQ(game_state().score, 0);
  w.frames(60);
  EXPECT_EQ(w.count("Turtle"), 1);
}

TEST(Pet, AnAttackHoldsItStillAndEndsWithTheAnimation) {
  ThrowerWorld w;
  w.start({solid(0, kFloor, 3000, 100), place("Pet", 1000, kFloor), place("Snail", 1000, kFloor),
           place("Victim", 1500, kFloor)});
  Pet& pet = w.get<Pet>("Pet");
  w.frames(1);
  ASSERT_EQ(pet.a, 1);
  const double x = pet.x;
  int held = 0;
  while (pet.a == 1 && held < 100) {
    EXPECT_EQ(pet.x, x);
    w.frames(1);
    ++held;
  }
  EXPECT_LE(held, std::ceil(6 / 0.25) + 1);
  EXPECT_EQ(pet.sprite, built_art().id("yeti_idle"));
  w.frames(5);
  EXPECT_GT(pet.x, x) << "following again";
}

TEST(Pet, WithNoPlayerItDoesNothingAtAll) {
  ThrowerWorld w;
  w.start({place("Pet", 1000, 500)});
  Pet& pet = w.get<Pet>("Pet");
  w.frames(30);
  EXPECT_EQ(pet.x, 1000);
  EXPECT_EQ(pet.y, 500);
  EXPECT_FALSE(pet.is(Kind::Enemy));
}

}  // namespace
}  // namespace hopland::test
