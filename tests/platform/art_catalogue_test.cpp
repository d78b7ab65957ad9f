// The compiled art of the build holds every player, outfit and shot sprite
// that the player drawing names, with the frame counts it relies on.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/sprite_atlas_loader.hpp"

namespace hopland {
namespace {

// Frames per pose: every layer of a pose is drawn with the body's frame.
const std::map<std::string, int> kPoseFrames = {{"idle", 12}, {"run", 8}, {"jump", 3}, {"dead", 4}};

std::map<std::string, int> expected_sprites() {
  std::map<std::string, int> want;
  for (int c = 1; c <= 4; ++c) {
    const std::string ch = "char" + std::to_string(c);
    for (const auto& [pose, frames] : kPoseFrames) {
      want[ch + "_body_" + pose] = frames;
      want[ch + "_head_" + pose] = frames;
      if (pose == "idle" || pose == "run") want[ch + "_arm_" + pose] = frames;
      if (c != 2) want[ch + "_hair_" + pose] = frames;  // Varn is bald
    }
  }
  for (int h = 1; h <= 5; ++h)
    for (const auto& [pose, frames] : kPoseFrames)
      want["hat" + std::to_string(h) + "_" + pose] = frames;
  for (int s = 1; s <= 4; ++s)
    for (const auto& [pose, frames] : kPoseFrames) {
      want["suit" + std::to_string(s) + "_" + pose] = frames;
      if (pose == "idle" || pose == "run")
        want["suit" + std::to_string(s) + "_sleeve_" + pose] = frames;
    }
  for (const char* shot :
       {"fireball", "football", "tennisball", "snowball", "kunai", "shuriken", "plasmaball"})
    want[std::string("shot_") + shot] = 0;  // animated: at least two frames
  return want;
}

class ArtCatalogue : public ::testing::Test {
 protected:
  // loaded once for the suite: the build's own compiled art
  static void SetUpTestSuite() {
    bank_ = SpriteBank{};
    errors_ = load_sprite_atlases(HOPLAND_DEFAULT_DATA_DIR, bank_);
  }
  static inline SpriteBank bank_;
  static inline std::vector<std::string> errors_;
};

TEST_F(ArtCatalogue, CompiledAtlasesLoadWithoutFaults) {
  for (const auto& e : errors_) ADD_FAILURE() << e;
}

TEST_F(ArtCatalogue, EveryPlayerOutfitAndShotSpriteHasItsFrames) {
  for (const auto& [name, frames] : expected_sprites()) {
    const auto id = bank_.find(name);
    if (!id) {
      ADD_FAILURE() << "missing sprite " << name;
      continue;
    }
    const Sprite& s = bank_.get(*id);
    if (frames > 0) {
      EXPECT_EQ(static_cast<int>(s.frames.size()), frames) << name;
    } else {
      EXPECT_GE(s.frames.size(), 2u) << name;
    }
  }
  EXPECT_FALSE(bank_.find("char2_hair_idle")) << "Varn wears the empty layer as hair";
}

TEST_F(ArtCatalogue, LayersOfOneFigureShareTheFeetPoint) {
  // all layers are placed by their origin, so each origin must be the feet
  // point of the 256-unit art: inside the frame, near its bottom
  for (const auto& [name, frames] : expected_sprites()) {
    if (name.starts_with("shot_") || !bank_.find(name)) continue;
    const Sprite& s = bank_.get(bank_.id(name));
    EXPECT_GE(s.origin_x, -128) << name;
    EXPECT_LE(s.origin_x, s.width + 128) << name;
    // the figure's art never reaches far below the feet
    EXPECT_LE(s.height - s.origin_y, 72) << name;
    EXPECT_GE(s.origin_y, 0) << name;
  }
}

TEST_F(ArtCatalogue, EveryFrameLiesInALoadedPage) {
  for (int id = 0; id < bank_.size(); ++id)
    for (const auto& f : bank_.get(id).frames) {
      ASSERT_GE(f.atlas, 0);
      ASSERT_LT(f.atlas, static_cast<int>(bank_.atlas_files.size())) << bank_.get(id).name;
    }
}

}  // namespace
}  // namespace hopland
