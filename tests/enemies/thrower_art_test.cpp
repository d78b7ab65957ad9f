// The frame counts the throwers', the plant's and the mole's rules rely on:
// a throw leaves the hand on a given frame, the plant hides on frame 7.
#include <gtest/gtest.h>

#include "thrower_world.hpp"

namespace hopland::test {
namespace {

struct FramesCase {
  const char* sprite;
  int at_least;
  int below;  // 0: no upper bound
};

class ArtFrames : public ::testing::TestWithParam<FramesCase> {};

TEST_P(ArtFrames, TheAnimationHasTheFramesItsRulesCount) {
  const FramesCase& c = GetParam();
  const auto id = built_art().find(c.sprite);
  ASSERT_TRUE(id) << c.sprite << " is missing";
  const auto frames = static_cast<int>(built_art().get(*id).frames.size());
  EXPECT_GE(frames, c.at_least);
  if (c.below > 0) {
    EXPECT_LT(frames, c.below);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sprites, ArtFrames,
    ::testing::Values(FramesCase{"snowman_idle", 1, 9}, FramesCase{"snowman_throw", 10, 0},
                      FramesCase{"snowman_dead", 1, 0}, FramesCase{"miner_idle", 1, 0},
                      FramesCase{"miner_throw", 6, 0}, FramesCase{"miner_dead", 1, 0},
                      FramesCase{"snowball", 1, 0}, FramesCase{"rock", 1, 0},
                      FramesCase{"dynamite", 1, 0}, FramesCase{"explosion", 1, 0},
                      FramesCase{"alien_fireball", 1, 0}, FramesCase{"plant_idle", 1, 0},
                      FramesCase{"plant_attack", 1, 0}, FramesCase{"plant_hide", 8, 0},
                      FramesCase{"plant_appear", 1, 0}, FramesCase{"plant_dead", 3, 4},
                      FramesCase{"mole_appear", 1, 0}, FramesCase{"mole_idle", 1, 0},
                      FramesCase{"mole_attack", 6, 0}, FramesCase{"mole_dig", 1, 0}),
    [](const auto& info) { return std::string(info.param.sprite); });

}  // namespace
}  // namespace hopland::test
