// The player meets real enemies: stomps, hits, and the spiked turtle.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_state.hpp"
#include "enemy_world.hpp"

namespace hopland::test {
namespace {

using ::testing::Contains;

constexpr double kFloor = 800;

TEST(PlayerContact, FallingOnASnailStompsIt) {
  EnemyWorld w;
  w.start({solid(0, kFloor, 2000, 100), place("Player", 300, 560), place("Snail", 310, kFloor)});
  const double score = game_state().score;
  for (int i = 0; i < 40 && w.first("Snail"); ++i) w.frames(1);
  EXPECT_EQ(w.first("Snail"), nullptr);
  ASSERT_NE(w.death_effect(), nullptr);
  EXPECT_EQ(game_state().score, score + 200);
  ASSERT_NE(w.player(), nullptr);
  EXPECT_LT(w.player()->vsp, 0) << "the stomp bounces";
  EXPECT_EQ(w.player()->damaged, 0);
}

TEST(PlayerContact, AWalkerWalkingIntoThePlayerHitsIt) {
  EnemyWorld w;
  w.start({solid(0, kFloor, 2000, 100), place("Player", 300, kFloor), place("Snail", 500, kFloor)});
  w.frames(1);
  const double hp = w.player()->hp;
  for (int i = 0; i < 200 && w.player()->damaged == 0; ++i) w.frames(1);
  EXPECT_EQ(w.player()->hp, hp - 1);
  EXPECT_THAT(w.sounds(), Contains("sfx_damage"));
  EXPECT_NE(w.first("Snail"), nullptr) << "a hit does not kill the walker";
}

TEST(PlayerContact, AStompedTurtleLivesOn) {
  EnemyWorld w;
  w.start({solid(0, kFloor, 2000, 100), place("Player", 300, 560), place("Turtle", 305, kFloor)});
  const double score = game_state().score;
  for (int i = 0; i < 40 && game_state().score == score; ++i) w.frames(1);
  EXPECT_EQ(game_state().score, score + 200) << "the stomp still scores";
  EXPECT_EQ(w.walker("Turtle").death, 1);
  w.frames(30);
  EXPECT_NE(w.first("Turtle"), nullptr);
  EXPECT_EQ(w.death_effect(), nullptr);
}

TEST(PlayerContact, TouchingTheTurtleHurtsUnlessInvincible) {
  EnemyWorld w;
  w.start(
      {solid(0, kFloor, 2000, 100), place("Player", 300, kFloor), place("Turtle", 400, kFloor)});
  w.frames(1);
  const double hp = w.player()->hp;
  w.frames(100);
  EXPECT_EQ(w.player()->hp, hp - 1) << "one hit, then the damaged period";
  EXPECT_EQ(w.player()->shoot, 0);
  EXPECT_NE(w.first("Turtle"), nullptr);
}

TEST(PlayerContact, AnInvinciblePlayerBreaksTheTurtle) {
  EnemyWorld w;
  w.start(
      {solid(0, kFloor, 2000, 100), place("Player", 300, kFloor), place("Turtle", 400, kFloor)});
  w.frames(1);
  Player& p = *w.player();
  p.invincible = 1;
  p.damaged = 1;
  p.set_countdown(Player::kDamageCountdown, 900);
  const double hp = p.hp;
  for (int i = 0; i < 120 && w.first("Turtle"); ++i) w.frames(1);
  EXPECT_EQ(w.first("Turtle"), nullptr);
  ASSERT_NE(w.death_effect(), nullptr);
  EXPECT_EQ(w.death_effect()->spritedead, "turtle_move");
  EXPECT_EQ(w.player()->hp, hp);
}

}  // namespace
}  // namespace hopland::test
