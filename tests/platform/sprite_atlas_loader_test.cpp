/*
 * Loads sprite sheets, JSON files that list pages and sprites, into a SpriteBank and checks both
 * what arrives in the bank and what is reported. load_sprite_atlases() is run on fixture folders,
 * while parse_sprite_atlas() gets sheet texts built in the test, so that a single value can be
 * spoiled at a time. Both return their faults as a list of messages, empty on success, and add the
 * usable sprites to the bank they are given.
 */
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
  // The path must be absolute so that it still leads to the page if the working directory changes.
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
  // Atlas indices count through the whole bank, not within a sheet. The hud page took 0, so the
  // two pages of items.json become 1 and 2.
  EXPECT_EQ(coin.frames[0].atlas, 1);
  EXPECT_EQ(coin.frames[1].atlas, 2);
  EXPECT_EQ(coin.frames[1].w, 32);
}

TEST(SpriteAtlasLoader, MissingArtFolderIsNoSpritesAndNoError) {
  SpriteBank bank;
  EXPECT_THAT(load_sprite_atlases(test::fixture("platform/art/no_such_dir"), bank), IsEmpty());
  // An empty error list alone would not show that the bank was left untouched.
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
      {"a_malformed.json", "not valid JSON"},
      {"b_missing_field.json", "pages: is missing"},
      {"c_good.json", "sprite no_origin: origin: is missing"},
      {"c_good.json", "sprite outside: frame 0: rect: lies outside its page"},
      {"c_good.json",
       "sprite wrong_page: frame 0: page: 'other_0.png' is not one of the sheet's pages"},
      {"d_missing_page.json", "page not found"},
      {"e_duplicate.json", "sprite star: already loaded from another sheet"},
  };
  // The order of the messages is left open. Each must hold the file and the fault together, so a
  // fault blamed on the wrong sheet does not pass.
  for (const auto& c : cases)
    EXPECT_THAT(errors,
                Contains(AllOf(HasSubstr(std::string("art/") + c.file + ": "), HasSubstr(c.fault))))
        << c.file << ": " << c.fault;
  // The loop would overlook a message too many; the count rules that out.
  EXPECT_THAT(errors, SizeIs(std::size(cases)));

  // only c_good's sound sprite made it; e_duplicate still brings its page
  EXPECT_EQ(bank.size(), 1);
  const Sprite& star = bank.get(bank.id("star"));
  // The star loaded first stays in the bank, and the later one of the same name does not replace
  // it.
  EXPECT_EQ(star.frames[0].x, 8);
  // The list has an entry for each page a sheet brings, not for each distinct picture, so the same
  // file stands in it twice.
  EXPECT_THAT(bank.atlas_files, ElementsAre(EndsWith("c_good_0.png"), EndsWith("c_good_0.png")));
}

// One sheet, one sprite, each case spoiling one value: the sprite (or, for a
// fault of the sheet itself, the whole sheet) is left out and the fault named.
TEST(SpriteAtlasLoader, ValuesOfTheWrongTypeOrSizeAreNamedWithTheirPlace) {
  // The cases search this text for exact pieces, so a change in its spacing or values must be
  // repeated in them.
  const std::string good_sprite =
      R"({"name": "dot", "size": [8, 8], "origin": [4, 4], "box": [0, 0, 8, 8],)"
      R"( "frames": [{"page": "c_good_0.png", "rect": [0, 0, 8, 8]}]})";
  auto sheet = [&](const std::string& sprite,
                   const std::string& pages = R"([{"file": "c_good_0.png", "size": [64, 64]}])") {
    return R"({"pages": )" + pages + R"(, "sprites": [)" + sprite + "]}";
  };
  auto spoil = [&](const std::string& from, const std::string& to) {
    std::string s = good_sprite;
    // Should the piece not occur, find() gives npos and replace() throws, so a mistyped case
    // cannot slip through as an unspoiled sheet.
    s.replace(s.find(from), from.size(), to);
    return sheet(s);
  };
  // 1e400 does not fit a double, so the text fails as a whole, while 1e10 and 1e300 are valid
  // numbers and get as far as the range check. In the case of frames, the real list is renamed to
  // "no" to keep the JSON well formed.
  const std::pair<std::string, std::string> cases[] = {
      {spoil(R"("origin": [4, 4])", R"("origin": [4, 1e400])"), "not usable JSON"},
      {spoil(R"("size": [8, 8])", R"("size": [1e10, 8])"),
       "sprite dot: size[0]: must lie between 1 and 16384"},
      {spoil(R"("size": [8, 8])", R"("size": [8])"), "sprite dot: size: expected 2 numbers"},
      {spoil(R"("rect": [0, 0, 8, 8])", R"("rect": [0.5, 0, 8, 8])"),
       "sprite dot: frame 0: rect[0]: expected a whole number"},
      {spoil(R"("rect": [0, 0, 8, 8])", R"("rect": [0, 0, 8, -8])"),
       "frame 0: rect[3]: must lie between 1"},
      {spoil(R"("frames": [)", R"("frames": "x", "no": [)"), "sprite dot: frames: expected a list"},
      {spoil(R"("name": "dot")", R"("name": 5)"), "sprites[0].name: expected a text"},
      {spoil(R"("box": [0, 0, 8, 8])", R"("box": [0, 0, 8, true])"),
       "sprite dot: box[3]: expected a number"},
      {sheet(good_sprite, R"({"file": "c_good_0.png"})"), "pages: expected a list"},
      {sheet(good_sprite, R"([{"file": "c_good_0.png", "size": [64, 1e300]}])"),
       "pages[0].size[1]: must lie between"},
  };
  // The path names the sheet in the messages; the text being parsed is the one built here, not
  // this file's content.
  const auto file = test::fixture("platform/art/faulty/art/c_good.json");
  for (const auto& [text, fault] : cases) {
    // A fresh bank for each case keeps a sprite let in by one from hiding in the next.
    SpriteBank bank;
    const auto errors = parse_sprite_atlas(text, file, bank);
    // ElementsAre with one matcher asks for exactly one message, so one bad value must not set off
    // further complaints.
    EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("c_good.json: "), HasSubstr(fault)))) << text;
    EXPECT_FALSE(bank.find("dot")) << text;
  }
  SpriteBank bank;
  // The untouched sheet has to load, which shows that the errors above come from the spoiled
  // values and not from the template.
  EXPECT_THAT(parse_sprite_atlas(sheet(good_sprite), file, bank), IsEmpty());
  EXPECT_TRUE(bank.find("dot"));
}

}  // namespace
}  // namespace hopland
