// Blocks struck from below: what each kind gives, how the empty block
// bounces, how bricks shatter and how the falling brick gives way.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/save_keys.hpp"
#include "level/level_world.hpp"

namespace hopland::test {
namespace {

constexpr double kGround = 1000;
// A block whose bottom is 150 above the ground: a big player walks under it
// and strikes it with the head on a plain jump.
constexpr double kBlockY = kGround - 150 - 64;

bool has(const std::vector<std::string>& log, const std::string& entry) {
  return std::find(log.begin(), log.end(), entry) != log.end();
}

class Blocks : public ::testing::Test {
 protected:
  // A player on flat ground at x 500 under a block of the given type.
  Instance& start_under(const std::string& block, double hp = 1) {
    world.save(save_key::hp, hp);
    world.start({ground(kGround), place("Player", 500, kGround), place(block, 468, kBlockY)});
    world.frames(1);
    return *world.all(block).front();
  }
  // Jumps straight up and comes back down.
  void jump() {
    world.key(Key::Space, true);
    world.frames(1);
    world.key(Key::Space, false);
    world.frames(45);
  }
  LevelWorld world;
};

TEST_F(Blocks, CoinBlockGivesOneCoinPopAndAMuteBounce) {
  start_under("CoinBlock");
  world.audio().take();
  jump();
  const auto log = world.audio().take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "play sfx_coin"), 1);
  EXPECT_FALSE(has(log, "play sfx_hit"));
  EXPECT_EQ(game_state().coins, 5);
  EXPECT_EQ(game_state().score, 100);
  EXPECT_EQ(world.saved(save_key::money), 5);
  EXPECT_TRUE(world.all("CoinBlock").empty());
  ASSERT_EQ(world.all("EmptyBlock").size(), 1u);
  Instance& empty = test::existing(world.first("EmptyBlock"));
  EXPECT_EQ(empty.x, 468);
  EXPECT_EQ(empty.y, kBlockY);
  EXPECT_EQ(world.field(empty, "breakbrick"), 0) << "the bounce is over";
  EXPECT_EQ(world.field(empty, "mute"), 0) << "the next bounce rings";
  EXPECT_TRUE(world.all("CoinPop").empty()) << "the pop has played out";
}

TEST_F(Blocks, StrikingTheEmptyBlockAgainBouncesWithAHitAndGivesNothing) {
  start_under("CoinBlock");
  jump();
  world.audio().take();
  jump();
  const auto log = world.audio().take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "play sfx_hit"), 1);
  EXPECT_FALSE(has(log, "play sfx_coin"));
  EXPECT_EQ(game_state().coins, 5);
  EXPECT_EQ(game_state().score, 100);
  EXPECT_EQ(world.saved(save_key::money), 5);
  EXPECT_TRUE(world.all("CoinPop").empty());
}

// At 0.4 frames a frame the animation reaches frame 4 after ten frames,
// give or take the rounding of ten additions: the block bounces through ten
// frames and is at rest at the end of the eleventh.
TEST_F(Blocks, EmptyBlockBouncesTenFramesThenRests) {
  Instance& block = start_under("EmptyBlock");
  world.strike(block);
  int bouncing = 0;
  for (int f = 0; f < 30; ++f) {
    world.frames(1);
    bouncing += world.field(block, "breakbrick") == 1;
  }
  EXPECT_EQ(bouncing, 10);
  EXPECT_EQ(block.frame, 0);
  EXPECT_EQ(block.frame_speed, 0);
}

struct ReleaseCase {
  const char* block;
  double hp;
  const char* item;
  double dx, dy;  // where the item stands, from the block's corner
};

class Releases : public Blocks, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(Releases, ReleaseOneItemAndRestAsAnEmptyBlock) {
  const ReleaseCase& c = GetParam();
  Instance& block = start_under(c.block, c.hp);
  const double bx = block.x, by = block.y;
  world.audio().take();
  world.strike(block);
  world.frames(1);
  EXPECT_EQ(world.audio().plays("sfx_break"), 1);
  ASSERT_EQ(world.all(c.item).size(), 1u);
  Instance& item = *world.first(c.item);
  // Where it came out; the throwing power then settles over the brick.
  EXPECT_DOUBLE_EQ(item.xstart, bx + c.dx);
  EXPECT_DOUBLE_EQ(item.ystart, by + c.dy);
  if (std::string(c.item) == "PowerupShoot") {
    EXPECT_DOUBLE_EQ(item.x, bx + c.dx + 32);
    EXPECT_DOUBLE_EQ(item.y, by + c.dy + 30);
  }
  ASSERT_EQ(world.all("EmptyBlock").size(), 1u);
  Instance& empty = test::existing(world.first("EmptyBlock"));
  EXPECT_EQ(world.field(empty, "breakbrick"), 0) << "at rest, no bounce";
  // Struck again it only bounces.
  world.frames(2);
  world.strike(empty);
  world.frames(15);
  EXPECT_EQ(world.all(c.item).size() + world.all("CandyExplosion").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Blocks, Releases,
                         ::testing::Values(ReleaseCase{"PowerUpBrick", 0, "PowerUp", 0, -64},
                                           ReleaseCase{"PowerUpBrick", 1, "PowerupShoot", -3, -69},
                                           ReleaseCase{"PowerUpCoinBlock", 0, "PowerUp", 0, -64},
                                           ReleaseCase{"PowerUpCoinBlock", 1, "PowerupShoot", -3,
                                                       -69},
                                           ReleaseCase{"ShootBrick", 0, "PowerupShoot", -3, -69},
                                           ReleaseCase{"StarBrick", 1, "Star", 0, -64}),
                         [](const auto& info) {
                           return std::string(info.param.block) +
                                  (info.param.hp > 0 ? "Big" : "Small");
                         });

TEST_F(Blocks, SmallPlayerStrikingPowerUpBrickGetsTheCandyBigOneTheThrowingPower) {
  for (double hp : {0.0, 1.0}) {
    LevelWorld w;
    w.save(save_key::hp, hp);
    w.start({ground(kGround), place("Player", 500, kGround), place("PowerUpBrick", 468, kBlockY)});
    w.frames(1);
    w.key(Key::Space, true);
    w.frames(1);
    w.key(Key::Space, false);
    w.frames(14);
    EXPECT_EQ(w.all("PowerUp").size(), hp == 0 ? 1u : 0u) << "hp " << hp;
    EXPECT_EQ(w.all("PowerupShoot").size(), hp == 0 ? 0u : 1u) << "hp " << hp;
  }
}

TEST_F(Blocks, HardBrickStruckWhileSmallBreaksTheFrameAfterTheCandy) {
  world.save(save_key::hp, 0);
  world.start({ground(kGround), place("HardBrick", 1400, kBlockY), place("Player", 500, kGround)});
  world.frames(1);
  Instance& brick = test::existing(world.first("HardBrick"));
  world.strike(brick);
  world.frames(30);
  ASSERT_EQ(world.all("HardBrick").size(), 1u) << "a small player cannot break it";
  EXPECT_EQ(world.field(brick, "breakbrick"), 1) << "it stays struck";
  // A candy dropped onto the player, 900 units from the brick.
  world.audio().take();
  Player& p = *world.player();
  world.room().create("PowerUp", p.x - 20, p.y - 64);
  int frames = 0;
  while (p.hp == 0 && frames < 10) {
    world.frames(1);
    ++frames;
  }
  ASSERT_EQ(p.hp, 1);
  EXPECT_EQ(world.all("HardBrick").size(), 1u);
  world.frames(1);
  EXPECT_TRUE(world.all("HardBrick").empty());
  EXPECT_EQ(world.all("BrokenBlock2").size(), 4u);
  EXPECT_EQ(world.audio().plays("sfx_break"), 1);
}

TEST_F(Blocks, BrickShattersIntoFourPiecesFlyingFourWays) {
  Instance& brick = start_under("Brick");
  world.audio().take();
  world.strike(brick);
  world.frames(1);
  EXPECT_TRUE(world.all("Brick").empty());
  EXPECT_EQ(world.audio().plays("sfx_break"), 1);
  const auto pieces = world.all("BrokenBlock");
  ASSERT_EQ(pieces.size(), 4u);
  std::set<double> speeds;
  for (int i = 0; i < 4; ++i) {
    const Instance& piece = *pieces[static_cast<std::size_t>(i)];
    EXPECT_EQ(piece.frame, i) << "each piece shows its own part of the brick";
    speeds.insert(piece.speed_x);
    // Thrown up at 6 to 15, then one frame of gravity.
    EXPECT_GE(piece.speed_y, -15 + 0.6);
    EXPECT_LE(piece.speed_y, -6 + 0.6);
    EXPECT_EQ(piece.gravity, 0.6);
  }
  EXPECT_EQ(speeds, (std::set<double>{-1.5, -0.5, 0.5, 1.5}));
  // They fall through the floor and are gone once well below the room.
  double lowest = 0;
  for (int f = 0; f < 200 && !world.all("BrokenBlock").empty(); ++f) {
    for (Instance* piece : world.all("BrokenBlock")) lowest = std::max(lowest, piece->y);
    world.frames(1);
  }
  EXPECT_TRUE(world.all("BrokenBlock").empty());
  EXPECT_GT(lowest, world.room().height + 50 - 60);
}

TEST_F(Blocks, HardBrickBreaksUnderABigPlayer) {
  Instance& brick = start_under("HardBrick", 1);
  world.strike(brick);
  world.frames(1);
  EXPECT_TRUE(world.all("HardBrick").empty());
  EXPECT_EQ(world.all("BrokenBlock2").size(), 4u);
}

TEST_F(Blocks, FallingBrickGivesWayOnlyUnderTheRightHalfOfItsTop) {
  // Left half: the player stands on it and nothing happens.
  world.start({place("FallingBrick", 500, 1000), place("Player", 510, 1000)});
  world.frames(30);
  Instance& brick = test::existing(world.first("FallingBrick"));
  EXPECT_EQ(brick.y, 1000);
  EXPECT_EQ(brick.gravity, 0);
  // Right half: it starts to fall, slowly.
  world.start({place("FallingBrick", 500, 1000), place("Player", 550, 1000)});
  world.frames(1);
  Instance& falling = test::existing(world.first("FallingBrick"));
  EXPECT_EQ(falling.gravity, 0.1);
  world.frames(20);
  EXPECT_GT(falling.y, 1000);
  EXPECT_LT(falling.y, 1000 + 0.1 * 21 * 22 / 2 + 1);
}

TEST_F(Blocks, PlayerLeavingAFallingBrickHasTwoAirJumps) {
  world.start({place("FallingBrick", 500, 1000), place("Player", 550, 1000)});
  world.frames(2);
  world.key(Key::Space, true);  // the ground jump
  world.frames(1);
  world.key(Key::Space, false);
  world.frames(10);
  for (int jump = 0; jump < 2; ++jump) {
    world.audio().take();
    world.key(Key::Space, true);
    world.frames(1);
    world.key(Key::Space, false);
    EXPECT_EQ(world.audio().plays("sfx_doublejump"), 1) << "air jump " << jump + 1;
    world.frames(5);
  }
  world.audio().take();
  world.key(Key::Space, true);
  world.frames(1);
  EXPECT_EQ(world.audio().plays("sfx_doublejump"), 0) << "no third air jump";
}

}  // namespace
}  // namespace hopland::test
