/*
 * Drives the player's jumps and falls frame by frame through key presses and compares height and
 * vertical speed with values worked out by hand. Up is negative: a jump sets a negative vsp, and
 * each frame adds gravity to it before the player moves. The tests cover a held jump, an early
 * release, the single air jump and the speed limit of a fall. Where sounds are checked, w.sounds()
 * is first called once to discard the earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "player_world.hpp"

namespace hopland::test {
namespace {

constexpr double kGround = 1000;

struct ApexCase {
  double jump_skill;
  double rise;
  int frames_to_apex;
};

class JumpApex : public ::testing::TestWithParam<ApexCase> {};

TEST_P(JumpApex, HeldJumpRisesToItsApexAndThenFalls) {
  const ApexCase c = GetParam();
  PlayerWorld w;
  w.save(save_key::jump_upgrade, c.jump_skill);
  w.start({ground(kGround), place("Player", 200, kGround)});
  ASSERT_EQ(w.p().grounded, 1);
  w.key(Key::Space, true);
  std::vector<double> ys;
  for (int f = 0; f < 60 && w.player(); ++f) {
    w.frames(1);
    ys.push_back(w.p().y);
  }
  const auto apex = std::min_element(ys.begin(), ys.end());
  EXPECT_NEAR(kGround - *apex, c.rise, 1e-9);
  // gravity is added in the jump's own frame, and the fall starts one frame later
  EXPECT_EQ(apex - ys.begin() + 1, c.frames_to_apex);
  EXPECT_GT(ys[c.frames_to_apex], *apex);
  // and it comes down onto the ground again
  EXPECT_NEAR(ys.back(), kGround, 1.0);
  // Space is still down here, so holding it does not start another jump on landing.
  EXPECT_EQ(w.p().grounded, 1);
}

// Skill 0 jumps at -25 and rises 23.6 + 22.2 + ... + 1.2 = 210.8 in 17 frames; frame 18 already
// moves 0.2 down. Skill 6 jumps at -29, which gives 286 in 20 frames.
INSTANTIATE_TEST_SUITE_P(Skills, JumpApex,
                         ::testing::Values(ApexCase{0, 210.8, 17}, ApexCase{6, 286, 20}));

TEST(Jump, PlaysItsSoundAndOnlyStartsFromTheGround) {
  PlayerWorld w;
  w.start({ground(kGround), place("Player", 200, kGround)});
  w.frames(1);
  w.sounds();
  w.tap(Key::Space);
  EXPECT_EQ(w.sounds(), std::vector<std::string>{"sfx_jump"});
  EXPECT_DOUBLE_EQ(w.p().vsp, -25 + Player::kGravity);
}

TEST(ShortJump, ReleasingWhileRisingDividesTheRisingSpeedOnce) {
  PlayerWorld w;
  w.start({ground(kGround), place("Player", 200, kGround)});
  w.key(Key::Space, true);
  w.frames(5);
  ASSERT_DOUBLE_EQ(w.p().vsp, -25 + 5 * 1.4);
  w.key(Key::Space, false);
  w.frames(1);
  // The division comes before that frame's gravity: -18 / 1.7 + 1.4 is about -9.19.
  EXPECT_NEAR(w.p().vsp, (-25 + 5 * 1.4) / 1.7 + 1.4, 1e-9);
  // the release counts in its own frame only
  w.frames(1);
  EXPECT_NEAR(w.p().vsp, (-25 + 5 * 1.4) / 1.7 + 2 * 1.4, 1e-9);
}

TEST(ShortJump, ReleasingWhileRisingSlowerThanOneUnitChangesNothing) {
  PlayerWorld w;
  w.save(save_key::jump_upgrade, 3);  // jumps at -27, so the rise passes -0.4
  w.start({ground(kGround), place("Player", 200, kGround)});
  w.key(Key::Space, true);
  // At skill 0 the speed steps from -1.2 to 0.2 and skips the range under test; here it is -27 +
  // 19 * 1.4 = -0.4. A division would end at about 1.16 instead of 1.0.
  w.frames(19);
  ASSERT_NEAR(w.p().vsp, -0.4, 1e-9);
  w.key(Key::Space, false);
  w.frames(1);
  EXPECT_NEAR(w.p().vsp, -0.4 + 1.4, 1e-9);
}

TEST(AirJump, HoldingRightGivesFullWalkingSpeedAtOnce) {
  PlayerWorld w;
  w.start({ground(2800), place("Player", 200, 500)});
  w.frames(2);
  w.key(Key::Right, true);
  w.sounds();
  w.tap(Key::Space);
  EXPECT_DOUBLE_EQ(w.p().motionspd, w.p().walksp);
  EXPECT_DOUBLE_EQ(w.p().vsp, -25 / 1.2 + 1.4);
  // Despite its name, jumps_used holds the air jumps still left: 1 after a landing, 0 once spent.
  EXPECT_EQ(w.p().jumps_used, 0);
  EXPECT_EQ(w.sounds(), std::vector<std::string>{"sfx_doublejump"});
  w.frames(1);
  EXPECT_DOUBLE_EQ(w.p().hsp, 7);
  // one air jump per landing
  const double vsp = w.p().vsp;
  w.tap(Key::Space);
  EXPECT_DOUBLE_EQ(w.p().vsp, vsp + 1.4);
  EXPECT_TRUE(w.sounds().empty());
}

TEST(AirJump, LandingGivesTheAirJumpBack) {
  PlayerWorld w;
  w.start({ground(kGround), place("Player", 200, kGround)});
  w.tap(Key::Space);
  w.frames(3);
  w.tap(Key::Space);
  EXPECT_EQ(w.p().jumps_used, 0);
  w.frames(120);
  EXPECT_EQ(w.p().grounded, 1);
  EXPECT_EQ(w.p().jumps_used, 1);
}

TEST(Falling, TerminalSpeedIsFortyFive) {
  PlayerWorld w;
  w.start({place("Player", 200, 100)}, 4000, 200000);
  double last_y = w.p().y;
  double max_vsp = 0, last_move = 0;
  for (int f = 0; f < 200; ++f) {
    w.frames(1);
    max_vsp = std::max(max_vsp, w.p().vsp);
    last_move = w.p().y - last_y;
    last_y = w.p().y;
  }
  EXPECT_DOUBLE_EQ(max_vsp, Player::kTerminalSpeed);
  EXPECT_DOUBLE_EQ(w.p().vsp, Player::kTerminalSpeed);
  // the cap comes after the move, so each frame still adds that frame's gravity
  EXPECT_NEAR(last_move, Player::kTerminalSpeed + Player::kGravity, 1e-6);
}

}  // namespace
}  // namespace hopland::test
