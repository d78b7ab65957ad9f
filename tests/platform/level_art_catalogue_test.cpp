// The compiled level art (terrain, blocks, pickups, backdrops): the sprites the
// game asks for by name exist with the frames it counts on, the Tiled
// tilesets agree with their sprites, neighbouring tiles meet without a seam
// and every backdrop wraps around.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/sprite_atlas_loader.hpp"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace hopland {
namespace {

const std::filesystem::path kDataDir = HOPLAND_DEFAULT_DATA_DIR;
const char* const kThemes[] = {"grass", "desert", "snow", "prehistoric", "mine", "alien"};

class LevelArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bank_ = std::make_unique<SpriteBank>();
    errors_ = load_sprite_atlases(kDataDir, *bank_);
  }
  static void TearDownTestSuite() { bank_.reset(); }

  static const Sprite* sprite(const std::string& name) {
    const auto id = bank_->find(name);
    return id ? &bank_->get(*id) : nullptr;
  }

  static std::unique_ptr<SpriteBank> bank_;
  static std::vector<std::string> errors_;
};

std::unique_ptr<SpriteBank> LevelArt::bank_;
std::vector<std::string> LevelArt::errors_;

TEST_F(LevelArt, SheetsLoadWithoutFaults) { EXPECT_THAT(errors_, ::testing::IsEmpty()); }

TEST_F(LevelArt, EverySpriteTheLevelsUseExistsWithItsFrames) {
  struct Case {
    const char* name;
    int min_frames;
    int max_frames;  // equal to min_frames where the game counts the frames
    int width, height;
  };
  const Case cases[] = {
      // the goal's completion step waits for exactly six frames at 0.2
      {"goal", 6, 6, 128, 256},
      // each debris piece shows its own frame, 0 to 3
      {"brick_debris", 4, 4, 64, 64},
      {"hard_brick_debris", 4, 4, 64, 64},
      // the used block's bounce ends when it reaches frame 4
      {"empty_block", 5, 99, 64, 80},
      {"coin_block", 2, 99, 64, 64},
      {"brick", 1, 1, 64, 64},
      {"hard_brick", 1, 1, 64, 64},
      {"falling_brick", 1, 1, 64, 64},
      {"coin", 2, 99, 64, 64},
      {"coin_pop", 2, 99, 64, 192},
      {"powerup", 2, 99, 64, 64},
      {"candy_explosion", 2, 99, 128, 128},
      {"extra_life", 1, 99, 64, 64},
      {"powerup_shoot", 1, 99, 64, 64},
      {"star", 1, 99, 64, 64},
      {"tomb", 1, 1, 64, 64},
      {"torch", 2, 99, 64, 128},
      {"hit_spark", 2, 99, 64, 64},
      {"spring", 2, 99, 128, 128},
      {"moving_platform", 1, 1, 640, 160},
      {"saw", 1, 1, 128, 128},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Sprite* s = sprite(c.name);
    ASSERT_NE(s, nullptr);
    EXPECT_GE(static_cast<int>(s->frames.size()), c.min_frames);
    EXPECT_LE(static_cast<int>(s->frames.size()), c.max_frames);
    EXPECT_EQ(s->width, c.width);
    EXPECT_EQ(s->height, c.height);
  }
  for (const char* theme : kThemes) {
    SCOPED_TRACE(theme);
    const Sprite* tiles = sprite(std::string("tiles_") + theme);
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->frames.size(), 28u);
    EXPECT_EQ(tiles->width, 64);
    const Sprite* backdrop = sprite(std::string("backdrop_") + theme);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->frames.size(), 1u);
  }
}

TEST_F(LevelArt, BlocksStandOnTheirTopLeftCorner) {
  // Blocks are placed by their top-left corner and collide as 64-unit squares;
  // the used block keeps 16 units of headroom in its frame for the bounce.
  for (const char* name : {"coin_block", "brick", "hard_brick", "falling_brick", "empty_block"}) {
    SCOPED_TRACE(name);
    const Sprite* s = sprite(name);
    ASSERT_NE(s, nullptr);
    EXPECT_DOUBLE_EQ(s->box.left - s->origin_x, 0);
    EXPECT_DOUBLE_EQ(s->box.top - s->origin_y, 0);
    EXPECT_DOUBLE_EQ(s->box.right - s->box.left, 64);
    EXPECT_DOUBLE_EQ(s->box.bottom - s->box.top, 64);
  }
}

// ------------------------------------------------------------ tilesets

nlohmann::json read_json(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return {};
  return nlohmann::json::parse(in, nullptr, false);
}

std::string property(const nlohmann::json& owner, const std::string& name) {
  if (!owner.contains("properties")) return {};
  for (const auto& p : owner["properties"])
    if (p.value("name", "") == name && p["value"].is_string()) return p["value"].get<std::string>();
  return {};
}

TEST_F(LevelArt, TilesetsNameTheirSpriteAndMarkWhatCollides) {
  // Tile id = frame index: 0-19 and 24 are ground, 20-23 the one-way
  // platform pieces, 25-27 decorations that nothing stands on.
  for (const char* theme : kThemes) {
    SCOPED_TRACE(theme);
    const auto ts = read_json(kDataDir / "rooms" / "tilesets" / (std::string(theme) + ".tsj"));
    ASSERT_TRUE(ts.is_object());
    const std::string sprite_name = property(ts, "sprite");
    const Sprite* s = sprite(sprite_name);
    ASSERT_NE(s, nullptr) << "tileset sprite '" << sprite_name << "'";
    EXPECT_EQ(ts.value("tilecount", 0), static_cast<int>(s->frames.size()));
    EXPECT_EQ(ts.value("tilewidth", 0), 64);
    EXPECT_EQ(ts.value("tileheight", 0), 64);

    std::map<int, std::string> collision;
    for (const auto& tile : ts["tiles"])
      collision[tile["id"].get<int>()] = property(tile, "collision");
    for (int id = 0; id < 28; ++id) {
      const char* want = id < 20 || id == 24 ? "solid" : id < 24 ? "oneway" : "";
      EXPECT_EQ(collision[id], want) << "tile " << id;
    }
  }
}

// ------------------------------------------------------------ seams

struct Image {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
  [[nodiscard]] std::array<int, 4> at(int x, int y) const {
    const auto* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

Image load_png(const std::string& file) {
  Image img;
  int n = 0;
  unsigned char* data = stbi_load(file.c_str(), &img.w, &img.h, &n, 4);
  if (!data) return img;
  img.rgba.assign(data, data + static_cast<std::size_t>(img.w) * img.h * 4);
  stbi_image_free(data);
  return img;
}

// How much of the line where two frames meet breaks: the share of pixels of
// the last column (or row) of `a` that differ clearly from their neighbours in
// the first column (or row) of `b`. A steep curve crossing the line changes a
// few pixels; a line drawn on one side only or a pattern cut off changes many.
double edge_mismatch(const Image& page_a, const SpriteFrame& a, const Image& page_b,
                     const SpriteFrame& b, bool horizontal) {
  const int n = horizontal ? a.h : a.w;
  int broken = 0;
  for (int i = 0; i < n; ++i) {
    const auto pa =
        horizontal ? page_a.at(a.x + a.w - 1, a.y + i) : page_a.at(a.x + i, a.y + a.h - 1);
    const auto pb = horizontal ? page_b.at(b.x, b.y + i) : page_b.at(b.x + i, b.y);
    int diff = 0;
    for (int c = 0; c < 4; ++c) diff += std::abs(pa[c] - pb[c]);
    if (diff > 96) ++broken;
  }
  return static_cast<double>(broken) / n;
}

class PageCache {
 public:
  explicit PageCache(const SpriteBank& bank) : bank_(bank) {}
  const Image& page(int atlas) {
    auto it = pages_.find(atlas);
    if (it == pages_.end()) it = pages_.emplace(atlas, load_png(bank_.atlas_files.at(atlas))).first;
    return it->second;
  }

 private:
  const SpriteBank& bank_;
  std::map<int, Image> pages_;
};

TEST_F(LevelArt, NeighbouringTilesMeetWithoutASeam) {
  // Frame indices, in the order the tilesets document.
  enum : int {
    TL,
    TOP,
    TR,
    TOP1,
    L,
    FILL,
    R,
    COL,
    BL,
    BOT,
    BR,
    COL_B,
    LL,
    LEDGE,
    LR,
    LONE,
    ITL,
    ITR,
    IBL,
    IBR,
    OWL,
    OW,
    OWR,
    OW1,
    FILL2
  };
  const std::pair<int, int> side_by_side[] = {
      {TL, TOP},      {TOP, TOP},    {TOP, TR},  {L, FILL},   {FILL, FILL}, {FILL, R},
      {FILL, FILL2},  {FILL2, FILL}, {BL, BOT},  {BOT, BOT},  {BOT, BR},    {LL, LEDGE},
      {LEDGE, LEDGE}, {LEDGE, LR},   {OWL, OW},  {OW, OW},    {OW, OWR},    {TOP, ITL},
      {ITR, TOP},     {BOT, IBL},    {IBR, BOT}, {ITL, FILL}, {FILL, ITR}};
  const std::pair<int, int> one_above_other[] = {
      {TL, L},      {TOP, FILL},   {TR, R},   {TOP1, COL}, {L, L},   {FILL, FILL},
      {R, R},       {COL, COL},    {L, BL},   {FILL, BOT}, {R, BR},  {COL, COL_B},
      {TOP, FILL2}, {FILL2, FILL}, {TL, ITL}, {TR, ITR},   {L, ITL}, {R, ITR},
      {ITL, FILL},  {FILL, IBL},   {IBL, L},  {FILL, IBR}, {IBR, R}};
  // The worst join, where the snow's scallops meet a wall's foot, breaks
  // about a tenth of its edge; a mortar joint drawn on one side only breaks
  // half of it.
  constexpr double kSeam = 0.2;
  PageCache pages(*bank_);
  for (const char* theme : kThemes) {
    const Sprite* s = sprite(std::string("tiles_") + theme);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->frames.size(), 28u);
    auto check = [&](int a, int b, bool horizontal) {
      const SpriteFrame& fa = s->frames[a];
      const SpriteFrame& fb = s->frames[b];
      const Image& pa = pages.page(fa.atlas);
      const Image& pb = pages.page(fb.atlas);
      ASSERT_GT(pa.w, 0) << bank_->atlas_files[fa.atlas];
      EXPECT_LT(edge_mismatch(pa, fa, pb, fb, horizontal), kSeam)
          << theme << ": frame " << a << (horizontal ? " beside " : " above ") << "frame " << b;
    };
    for (auto [a, b] : side_by_side) check(a, b, true);
    for (auto [a, b] : one_above_other) check(a, b, false);
  }
}

TEST_F(LevelArt, BackdropsWrapAroundSideToSide) {
  PageCache pages(*bank_);
  for (const char* theme : kThemes) {
    const Sprite* s = sprite(std::string("backdrop_") + theme);
    ASSERT_NE(s, nullptr);
    const SpriteFrame& f = s->frames.at(0);
    const Image& page = pages.page(f.atlas);
    ASSERT_GT(page.w, 0);
    EXPECT_LT(edge_mismatch(page, f, page, f, true), 0.02) << theme;
  }
}

}  // namespace
}  // namespace hopland
