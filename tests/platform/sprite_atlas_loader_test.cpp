#include "platform/sprite_atlas_loader.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/test_paths.hpp"

namespace hopland {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

TEST(SpriteAtlasLoader, LoadsSheetsInNameOrderWithGlobalPageIndices) {
  SpriteBank bank;
  const auto errors = load_sprite_atlases(test::fixture("platform/art/good"), bank);
  EXPECT_THAT(errors, IsEmpty());
  // hud.json comes before items.json, so its page is atlas 0
  ASSERT_THAT(bank.atlas_files, SizeIs(3));
  EXPECT_THAT(bank.atlas_files[0], EndsWith("art/hud_0.png"));
  EXPECT_THAT(bank.atlas_files[2], EndsWith("art/items_1.png"));
  EXPECT_TRUE(std::filesystem::path(bank.atlas_files[0]).is_absolute());

  const Sprite& heart = bank.get(bank.id("heart"));
  EXPECT_EQ(heart.width, 20);
  EXPECT_DOUBLE_EQ(heart.origin_y, 9.5);
  ASSERT_THAT(heart.frames, SizeIs(1));
  EXPECT_EQ(heart.frames[0].atlas, 0);
  EXPECT_EQ(heart.frames[0].x, 100);

  const Sprite& coin = bank.get(bank.id("coin"));
  EXPECT_DOUBLE_EQ(coin.box.left, 4);
  EXPECT_DOUBLE_EQ(coin.box.bottom, 28);
  ASSERT_THAT(coin.frames, SizeIs(2));
  EXPECT_EQ(coin.frames[0].atlas, 1);
  EXPECT_EQ(coin.frames[1].atlas, 2);
  EXPECT_EQ(coin.frames[1].w, 32);
}

TEST(SpriteAtlasLoader, MissingArtFolderIsNoSpritesAndNoError) {
  SpriteBank bank;
  EXPECT_THAT(load_sprite_atlases(test::fixture("platform/art/no_such_dir"), bank), IsEmpty());
  EXPECT_EQ(bank.size(), 0);
}

TEST(SpriteAtlasLoader, ReportsEachFaultWithItsFileAndKeepsTheGoodSprites) {
  SpriteBank bank;
  const auto errors = load_sprite_atlases(test::fixture("platform/art/faulty"), bank);
  struct Case {
    const char* file;
    const char* fault;
  };
  const Case cases[] = {
      {"a_malformed.json", "invalid JSON"},
      {"b_missing_field.json", "missing field \"pages\""},
      {"c_good.json", "sprite no_origin: missing field \"origin\""},
      {"c_good.json", "sprite outside: frame 0: \"rect\" lies outside its page"},
      {"c_good.json", "sprite wrong_page: frame 0: \"page\" is not one of the sheet's pages"},
      {"d_missing_page.json", "page not found"},
      {"e_duplicate.json", "sprite star: already loaded from another sheet"},
  };
  for (const auto& c : cases)
    EXPECT_THAT(errors, Contains(AllOf(HasSubstr(std::string("art/") + c.file + ": "), HasSubstr(c.fault))))
        << c.file << ": " << c.fault;
  EXPECT_THAT(errors, SizeIs(std::size(cases)));

  // only c_good's sound sprite made it; e_duplicate still brings its page
  EXPECT_EQ(bank.size(), 1);
  const Sprite& star = bank.get(bank.id("star"));
  EXPECT_EQ(star.frames[0].x, 8);
  EXPECT_THAT(bank.atlas_files, ElementsAre(EndsWith("c_good_0.png"), EndsWith("c_good_0.png")));
}

}  // namespace
}  // namespace hopland
