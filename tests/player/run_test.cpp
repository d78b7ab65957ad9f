/*
 * Moves a player over flat ground with simulated keys and checks the result: top speeds,
 * acceleration, braking, a wall, the room's edges, stopped controls, the pose and the pause. A
 * test builds a PlayerWorld, saves a skill first if it needs one, starts a room and then
 * alternates key changes with frames(), so a key acts from the next frame run. Speeds and
 * positions are read straight from the player's fields. The pause flag lives in game_state() and
 * not in the player, so the pause test has to clear it again.
 */
#include <gtest/gtest.h>

#include "player_world.hpp"

namespace hopland::test {
namespace {

constexpr double kGround = 1000;

struct TopSpeedCase {
  double run_skill;
  bool run_key;
  double top;
};

class TopSpeed : public ::testing::TestWithParam<TopSpeedCase> {};

// Sixty frames are ample: at 0.4 a frame the highest case, 13, is reached in frame 33.
TEST_P(TopSpeed, RightHeldLongEnoughReachesTheTopSpeed) {
  const TopSpeedCase c = GetParam();
  PlayerWorld w;
  w.save(save_key::run_upgrade, c.run_skill);
  w.start({ground(kGround, 8000), place("Player", 100, kGround)}, 8000);
  w.key(Key::Right, true);
  if (c.run_key) w.key(Key::Z, true);
  w.frames(60);
  EXPECT_NEAR(w.p().walksp, c.top, 1e-9);
  EXPECT_NEAR(w.p().motionspd, c.top, 1e-9);
  EXPECT_NEAR(w.p().hsp, c.top, 1e-9);
  // The distance really covered in the last frame, so a speed that is stored but not applied would
  // fail here.
  EXPECT_NEAR(w.p().x - w.p().xprevious, c.top, 1e-9);
  EXPECT_EQ(w.p().dir, 1);
}

// Skill 6 raises the walking speed from 7 to 10, and the run key multiplies either by 1.3: 9.1 and
// 13.
INSTANTIATE_TEST_SUITE_P(Skills, TopSpeed,
                         ::testing::Values(TopSpeedCase{0, false, 7}, TopSpeedCase{0, true, 9.1},
                                           TopSpeedCase{6, false, 10}, TopSpeedCase{6, true, 13}));

TEST(Run, AccelerationIsPointFourAFrameAndLeftFacesLeft) {
  PlayerWorld w;
  w.start({ground(kGround), place("Player", 1000, kGround)});
  w.key(Key::Left, true);
  w.frames(3);
  EXPECT_NEAR(w.p().motionspd, -1.2, 1e-9);
  EXPECT_EQ(w.p().dir, 0);
  EXPECT_LT(w.p().xscale, 0);
  // The speed grows before the move, so the first frame already covers 0.4; three frames end at
  // 997.6.
  EXPECT_NEAR(w.p().x, 1000 - 0.4 - 0.8 - 1.2, 1e-9);
}

// Holding both directions must be exactly like holding neither.
TEST(Run, BothDirectionsHeldBrakeLikeReleasingBoth) {
  PlayerWorld both, none;
  for (PlayerWorld* w : {&both, &none}) {
    w->start({ground(kGround), place("Player", 100, kGround)});
    w->key(Key::Right, true);
    w->frames(30);
  }
  both.key(Key::Left, true);
  none.key(Key::Right, false);
  const double speed = both.p().motionspd;
  both.frames(1);
  none.frames(1);
  EXPECT_NEAR(both.p().motionspd, speed * 0.9, 1e-9);
  for (int f = 0; f < 40; ++f) {
    both.frames(1);
    none.frames(1);
    ASSERT_DOUBLE_EQ(both.p().x, none.p().x) << "frame " << f;
    ASSERT_DOUBLE_EQ(both.p().motionspd, none.p().motionspd);
  }
  // below the acceleration the player stands still while the speed decays on
  EXPECT_EQ(both.p().hsp, 0);
  // After 41 braked frames about 7 * 0.9^41 = 0.09 is left, which is above zero but under 0.4.
  EXPECT_GT(both.p().motionspd, 0);
}

TEST(Run, AWallStopsThePlayerFlushAgainstIt) {
  PlayerWorld w;
  w.start({ground(kGround), place("Solid", 400, 800, 64, 200), place("Player", 100, kGround)});
  w.key(Key::Right, true);
  w.frames(80);
  const Box b = w.p().box();
  EXPECT_LE(b.right, 400);
  EXPECT_GT(b.right, 399);
  EXPECT_EQ(w.p().hsp, 0);
  EXPECT_LE(w.p().motionspd, 0.4 + 1e-9);  // stopped last frame, built up again this one
}

TEST(Run, TheRoomsEdgesHoldThePlayerFiveUnitsIn) {
  PlayerWorld w;
  w.start({ground(kGround, 2000), place("Player", 60, kGround)}, 2000);
  w.key(Key::Left, true);
  w.frames(40);
  EXPECT_DOUBLE_EQ(w.p().x, 5);
  EXPECT_EQ(w.p().motionspd, 0);
  w.key(Key::Left, false);
  w.key(Key::Right, true);
  w.frames(400);
  EXPECT_DOUBLE_EQ(w.p().x, 1995);
  EXPECT_EQ(w.p().hsp, 0);
}

TEST(Run, StoppedControlsIgnoreTheDirectionsButNotTheRunKey) {
  PlayerWorld w;
  w.start({ground(kGround), place("Player", 100, kGround)});
  w.p().stopcontrol = 1;
  w.key(Key::Right, true);
  w.key(Key::Z, true);
  w.frames(1);
  w.tap(Key::Space);
  w.frames(10);
  EXPECT_DOUBLE_EQ(w.p().x, 100);
  EXPECT_EQ(w.p().grounded, 1);
  EXPECT_NEAR(w.p().walksp, 9.1, 1e-9);
}

TEST(Run, PoseFollowsTheGroundAndTheSpeed) {
  PlayerWorld w;
  w.start({ground(kGround), place("Player", 100, kGround), place("Player", 100, 200)});
  auto players = w.all("Player");
  ASSERT_EQ(players.size(), 2u);
  auto& standing = static_cast<Player&>(*players[0]);
  auto& falling = static_cast<Player&>(*players[1]);
  EXPECT_EQ(standing.pose(), Player::Pose::Idle);
  EXPECT_EQ(falling.pose(), Player::Pose::Jump);
  w.key(Key::Right, true);
  w.frames(5);
  EXPECT_EQ(standing.pose(), Player::Pose::Run);
  // Five frames give a speed of 2, and 0.3 * 2 / 7 is about 0.086, so the floor of 0.1 applies.
  EXPECT_DOUBLE_EQ(standing.frame_speed, std::max(0.1, 0.3 * 2.0 / 7));
  EXPECT_EQ(falling.frame_speed, 0);
  EXPECT_EQ(falling.frame, 2);  // falling faster than 2
}

TEST(Pause, APausedPlayerDoesNothing) {
  PlayerWorld w;
  w.start({ground(kGround), place("Player", 100, 500)});
  w.frames(3);
  const double y = w.p().y, vsp = w.p().vsp;
  // Set in mid-fall, so that both the height and the falling speed must survive the pause
  // unchanged.
  game_state().pausa = 1;
  w.key(Key::Right, true);
  w.frames(20);
  EXPECT_EQ(w.p().y, y);
  EXPECT_EQ(w.p().vsp, vsp);
  EXPECT_EQ(w.p().motionspd, 0);
  EXPECT_EQ(w.p().frame_speed, 0);
  game_state().pausa = 0;
  w.frames(1);
  EXPECT_GT(w.p().y, y);
}

}  // namespace
}  // namespace hopland::test
