#include <gtest/gtest.h>

#include "player_world.hpp"

namespace hopland::test {
namespace {

// A player falling at 400 onto an enemy standing at 520 (its top at 460).
std::vector<PlacedObject> falling_onto_enemy(std::vector<PlacedObject> more = {}) {
  std::vector<PlacedObject> objs{ground(1000), place("Player", 200, 400), place("Enemy", 200, 520)};
  for (auto& o : more) objs.push_back(o);
  return objs;
}

// Runs until the first frame in which the score changed or the player was hit.
int run_until_contact(PlayerWorld& w, int limit = 60) {
  for (int f = 1; f <= limit; ++f) {
    w.frames(1);
    if (game_state().score != 0 || w.p().damaged == 1) return f;
  }
  return -1;
}

TEST(Stomp, FallingOnAnEnemyKillsItAndBounces) {
  PlayerWorld w;
  w.start(falling_onto_enemy());
  ASSERT_GT(run_until_contact(w), 0);
  EXPECT_EQ(game_state().score, 200);
  EXPECT_EQ(w.p().thrown, 1);
  EXPECT_EQ(w.p().damaged, 0);
  // the bounce of jumpsp / 2 = -12.5, with that frame's gravity already added
  EXPECT_NEAR(w.p().vsp, -12.5 + 1.4, 1e-9);
  // told to die, it left in its own update
  EXPECT_TRUE(w.all("Enemy").empty());
}

TEST(Stomp, AnInvincibleStompScoresTwiceAndBouncesLower) {
  PlayerWorld w;
  w.start(falling_onto_enemy());
  w.p().invincible = 1;
  ASSERT_GT(run_until_contact(w), 0);
  EXPECT_EQ(game_state().score, 400);
  EXPECT_NEAR(w.p().vsp, -25.0 / 4 + 1.4, 1e-9);
}

TEST(Stomp, WhileABounceLastsTheAirJumpIsHeldBack) {
  PlayerWorld w;
  w.start(falling_onto_enemy());
  ASSERT_GT(run_until_contact(w), 0);
  const double vsp = w.p().vsp;
  w.tap(Key::Space);
  EXPECT_NEAR(w.p().vsp, vsp + 1.4, 1e-9);
  EXPECT_EQ(w.p().jumps_used, 1);
}

TEST(Stomp, OnlyOneEnemyIsExaminedPerFrame) {
  PlayerWorld w;
  // already deep among both and falling, so the bounce does not clear the second
  w.start({ground(1000), place("Player", 200, 490), place("Enemy", 200, 520),
           place("Enemy", 205, 520)});
  w.p().vsp = 5;
  auto enemies = w.all("Enemy");
  ASSERT_EQ(enemies.size(), 2u);
  Instance* second = enemies[1];
  ASSERT_EQ(run_until_contact(w), 1);
  EXPECT_EQ(game_state().score, 200);
  EXPECT_EQ(w.all("Enemy").size(), 1u);
  EXPECT_EQ(w.field(*second, "death"), 0);
  // next frame the player is rising, so the second one hurts it
  w.frames(1);
  EXPECT_EQ(w.p().damaged, 1);
  EXPECT_EQ(w.p().hp, 0);
  EXPECT_EQ(game_state().score, 200);
}

TEST(Stomp, APiranhaInTheRoomLetsARisingPlayerStomp) {
  PlayerWorld w;
  w.start({ground(1000), place("Player", 200, 1000), place("Enemy", 200, 1040),
           place("Piranha", 3000, 1000)});
  static_cast<test::StubEnemy*>(w.first("Enemy"))->stay = 1;
  w.tap(Key::Space);  // rising at once; the enemy below the feet overlaps
  EXPECT_EQ(w.field(test::existing(w.first("Enemy")), "death"), 1);
  EXPECT_EQ(game_state().score, 200);
  EXPECT_EQ(w.p().damaged, 0);
}

TEST(Hit, AnEnemyBesideThePlayerHurtsIt) {
  PlayerWorld w;
  w.save(save_key::shoot, 1);
  w.start({ground(1000), place("Player", 200, 1000), place("Enemy", 220, 1000)});
  w.sounds();
  w.frames(1);
  EXPECT_EQ(w.p().hp, 0);
  EXPECT_EQ(w.p().shoot, 0);
  EXPECT_EQ(w.p().damaged, 1);
  EXPECT_EQ(w.sounds(), std::vector<std::string>{"sfx_damage"});
  EXPECT_DOUBLE_EQ(w.p().yscale, Player::kBigScale);  // shrinks from the next frame
  // immune while the blink lasts, 60 frames
  w.frames(59);
  EXPECT_EQ(w.p().hp, 0);
  EXPECT_EQ(w.p().damaged, 1);
  EXPECT_DOUBLE_EQ(w.p().yscale, Player::kSmallScale);
  // the blink ends and the enemy still there hits the small player: dead
  w.frames(1);
  EXPECT_EQ(w.player(), nullptr);
}

TEST(Hit, TheDamageCountdownEndsAStar) {
  PlayerWorld w;
  w.start({ground(1000), place("Player", 200, 1000)});
  w.p().invincible = 1;
  w.p().damaged = 1;
  w.p().set_countdown(Player::kDamageCountdown, 5);
  w.frames(4);
  EXPECT_EQ(w.p().invincible, 1);
  w.frames(1);
  EXPECT_EQ(w.p().invincible, 0);
  EXPECT_EQ(w.p().damaged, 0);
}

TEST(Spring, LaunchesAndRefillsTheAirJump) {
  PlayerWorld w;
  w.start({ground(1000), place("Player", 200, 500), place("Spring", 200, 1000)});
  w.tap(Key::Space);
  ASSERT_EQ(w.p().jumps_used, 0);
  w.sounds();
  Instance* spring = w.first("Spring");
  ASSERT_NE(spring, nullptr);
  for (int f = 0; f < 120 && w.p().thrown == 0; ++f) w.frames(1);
  EXPECT_EQ(w.p().thrown, 1);
  EXPECT_NEAR(w.p().vsp, -37.5 + 1.4, 1e-9);
  EXPECT_EQ(w.p().jumps_used, 1);
  EXPECT_DOUBLE_EQ(spring->frame_speed, 0.5);
  EXPECT_EQ(w.sounds(), std::vector<std::string>{"sfx_spring"});
}

// A spring in mid-air: the player falls onto it with the air jump spent and
// never touches the ground, so only the spring can give the air jump back.
TEST(Spring, MetInMidAirItRefillsTheSpentAirJump) {
  PlayerWorld w;
  w.start({ground(2000), place("Player", 200, 400), place("Spring", 200, 800)});
  w.tap(Key::Space);
  ASSERT_EQ(w.p().jumps_used, 0) << "the air jump is spent";
  int f = 0;
  for (; f < 120 && w.p().thrown == 0; ++f) {
    w.frames(1);
    ASSERT_EQ(w.p().grounded, 0) << "it never lands on the ground";
  }
  ASSERT_EQ(w.p().thrown, 1) << "the spring launched it";
  EXPECT_EQ(w.p().jumps_used, 1);
  // and the air jump works again: at the top of the launch, space jumps
  for (f = 0; f < 120 && w.p().vsp < 0; ++f) w.frames(1);
  ASSERT_GE(w.p().vsp, 0);
  w.tap(Key::Space);
  EXPECT_LT(w.p().vsp, 0) << "a second jump in the air";
  EXPECT_EQ(w.p().jumps_used, 0);
}

TEST(Blocks, AHeadBumpStrikesTheBlockAndStopsTheRise) {
  PlayerWorld w;
  // the block's bottom is 150 above the feet; the player is 100 tall
  w.start({ground(1000), place("Player", 200, 1000), place("Block", 168, 786, 64, 64)});
  Instance* block = w.first("Block");
  ASSERT_NE(block, nullptr);
  w.key(Key::Space, true);
  double top = 1e9;
  for (int f = 0; f < 20; ++f) {
    w.frames(1);
    top = std::min(top, w.p().box().top);
    if (w.field(*block, "breakbrick") == 1) break;
  }
  EXPECT_EQ(w.field(*block, "breakbrick"), 1);
  EXPECT_GE(top, 850);  // never inside the block
  EXPECT_LT(w.p().box().top, 851);
  EXPECT_NEAR(w.p().vsp, 0, 1e-9);
}

TEST(Blocks, ABouncingBlockUnderTheFeetPopsThePlayerUp) {
  PlayerWorld w;
  w.start({place("Block", 168, 1000, 64, 64), place("Player", 200, 1000)});
  w.frames(1);
  ASSERT_EQ(w.p().grounded, 1);
  static_cast<test::StubBlock*>(w.first("Block"))->breakbrick = 1;
  w.frames(1);
  EXPECT_EQ(w.p().thrown, 1);
  EXPECT_NEAR(w.p().vsp, -5 + 1.4, 1e-9);
}

TEST(Platforms, AHorizontalPlatformCarriesThePlayerWithItsSpeed) {
  PlayerWorld w;
  w.start(
      {place("MovingPlatformH", 100, 1000, 200, 30, {{"xmov", 3.0}}), place("Player", 200, 1000)});
  w.frames(1);
  EXPECT_DOUBLE_EQ(w.p().speed_x, 3);
  const double x = w.p().x;
  w.frames(10);
  EXPECT_NEAR(w.p().x - x, 30, 1e-9);
  EXPECT_EQ(w.p().grounded, 1);
}

TEST(Platforms, AVerticalPlatformCarriesThePlayerWithoutGravity) {
  PlayerWorld w;
  w.start(
      {place("MovingPlatformV", 100, 1000, 200, 30, {{"ymov", 2.0}}), place("Player", 200, 1000)});
  w.frames(1);
  EXPECT_EQ(w.p().grav, 0);
  EXPECT_DOUBLE_EQ(w.p().speed_y, 2);
  const Instance* plat = w.first("MovingPlatformV");
  ASSERT_NE(plat, nullptr);
  const double gap = w.p().y - plat->y;
  for (int f = 0; f < 20; ++f) {
    w.frames(1);
    ASSERT_NEAR(w.p().y - plat->y, gap, 1e-9) << "frame " << f;
    ASSERT_EQ(w.p().grounded, 1);
  }
  // jumping off: gravity comes back
  w.tap(Key::Space);
  w.frames(2);
  EXPECT_EQ(w.p().grav, Player::kGravity);
  EXPECT_EQ(w.p().speed_y, 0);
}

class Throw : public ::testing::TestWithParam<bool> {};

TEST_P(Throw, PressingEveryOtherFrameThrowsOncePerTwentyFrames) {
  PlayerWorld w(GetParam());
  w.save(save_key::shoot, 1);
  w.start({ground(1000), place("Player", 200, 1000)});
  std::vector<int> throws;
  for (int f = 0; f < 60; ++f) {
    w.key(Key::Z, f % 2 == 0);
    const double before = w.p().shoot_alarm;
    w.frames(1);
    if (w.p().shoot_alarm == 20 && before != 20) throws.push_back(f);
  }
  EXPECT_EQ(throws, (std::vector<int>{0, 20, 40}));
  if (GetParam()) {
    auto shots = w.all("Fireball");
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_DOUBLE_EQ(shots[0]->speed_x, 12);
    EXPECT_DOUBLE_EQ(shots[0]->ystart, 1000 - 40);
    EXPECT_DOUBLE_EQ(shots[0]->xstart, 200 + 8);
  }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutShots, Throw, ::testing::Bool());

TEST(Throw, FacingLeftThrowsLeftAndWithoutThePowerNothingIsThrown) {
  PlayerWorld w;
  w.save(save_key::shoot, 1);
  w.start({ground(1000), place("Player", 200, 1000), place("Player", 600, 1000)});
  static_cast<Player*>(w.all("Player")[1])->shoot = 0;
  w.tap(Key::Left);
  w.frames(30);
  w.tap(Key::Z);
  auto shots = w.all("Fireball");
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_DOUBLE_EQ(shots[0]->speed_x, -12);
  EXPECT_LT(shots[0]->xstart, 200);
}

TEST(Death, FallingOutOfTheRoomLeavesTheDeadBodyInItsPlace) {
  PlayerWorld w;
  w.start({place("Player", 200, 100)}, 4000, 1000);
  w.p().hp = 0;
  int f = 0;
  while (w.player() && f++ < 100) w.frames(1);
  ASSERT_EQ(w.player(), nullptr);
  Instance* body = w.first("PlayerDeath");
  ASSERT_NE(body, nullptr);
  EXPECT_GT(body->y, 1000);
  EXPECT_DOUBLE_EQ(body->yscale, Player::kSmallScale);
}

TEST(Death, WithoutADeadBodyTypeThePlayerStillLeaves) {
  PlayerWorld w(false);
  w.start({ground(1000), place("Player", 200, 1000)});
  w.p().death = 1;
  w.frames(1);
  EXPECT_EQ(w.player(), nullptr);
}

}  // namespace
}  // namespace hopland::test
