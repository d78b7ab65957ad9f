// The credits: the six worlds' music attributions from the configuration,
// their faults, and how the block draws them.
#include <gtest/gtest.h>

#include <fstream>
#include <variant>

#include "frontend/credits_config.hpp"
#include "menu_room_world.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_paths.hpp"

namespace hopland {
namespace {

// Builds one valid attribution as JSON. The extra text goes in unchanged before the closing brace,
// so it must begin with a comma; it may also repeat a key that is already there.
std::string entry(int world, const std::string& extra = "") {
  return "{\"world\": " + std::to_string(world) +
         ", \"composer\": \"Ann\", \"title\": \"Song\", \"album\": \"Album\", \"address\": "
         "\"example.org\"" +
         extra + "}";
}

// Builds a whole file with worlds 1 to 6 in order. A non-empty argument takes the place of the
// third entry, which fault messages call attributions[2] because they count from 0.
std::string six(const std::string& replace_third = "") {
  std::string s = "{\"attributions\": [";
  for (int w = 1; w <= 6; ++w) {
    if (w > 1) s += ",";
    s += (w == 3 && !replace_third.empty()) ? replace_third : entry(w);
  }
  return s + "]}";
}

TEST(CreditsConfig, TheGamesFileHasSixTwoLineAttributions) {
  // Reads the real configuration from the data directory beside the tests, so an edit to that file
  // can fail this test.
  const CreditsConfig c =
      load_credits_config(test::source_dir().parent_path() / "data" / "config" / "credits.json");
  EXPECT_EQ(c.title, "Credits");
  ASSERT_EQ(c.attributions.size(), 6u);
  for (int w = 1; w <= 6; ++w) {
    const MusicAttribution& a = c.attributions[w - 1];
    EXPECT_EQ(a.world, w);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // text begins with the prefix.
    EXPECT_EQ(a.text.rfind("World " + std::to_string(w) + " Music: ", 0), 0u) << a.text;
    // The # marks the line break, so exactly one of them makes two lines.
    EXPECT_EQ(std::count(a.text.begin(), a.text.end(), '#'), 1) << "two lines: " << a.text;
    if (a.address.empty())
      EXPECT_EQ(a.text.find("Available at"), std::string::npos) << a.text;
    else
      EXPECT_NE(a.text.find(" - Available at " + a.address), std::string::npos);
  }
}

TEST(CreditsConfig, AttributionReadsInItsFixedForm) {
  EXPECT_EQ(attribution_text(4, "Ann", "Song", "Album", "example.org"),
            "World 4 Music: Ann - Song - #Album - Available at example.org");
  EXPECT_EQ(attribution_text(4, "Ann", "Song", "Album", ""), "World 4 Music: Ann - Song - #Album")
      << "music with no page names none";
  const CreditsConfig c = parse_credits_config(six(), "credits.json");
  EXPECT_EQ(c.attributions[2].text,
            "World 3 Music: Ann - Song - #Album - Available at example.org");
}

TEST(CreditsConfig, FaultsNameTheFileAndThePlace) {
  // Each pair is a file's text and a part of the message it must cause. A number too large for a
  // double (1e400) is reported apart from broken syntax, and a text that disagrees with the one
  // composed from the other fields is refused.
  const std::pair<std::string, std::string> cases[] = {
      {"not json", "credits.json: not valid JSON"},
      {"[]", "credits.json: expected an object"},
      {"{}", "credits.json: attributions: expected a list"},
      {"{\"attributions\": [" + entry(1) + "]}", "expected 6 entries"},
      {six(entry(4)), "attributions[2].world: expected 3"},
      {six("{\"world\": 3, \"title\": \"a\", \"album\": \"b\", \"address\": \"c\"}"),
       "attributions[2].composer: is missing"},
      {six(entry(3, ", \"text\": \"World 3 Music: typo\"")),
       "attributions[2].text: does not match"},
      {six("{\"world\": 3, \"composer\": 5, \"title\": \"a\", \"album\": \"b\", \"address\": "
           "\"c\"}"),
       "attributions[2].composer: expected a text"},
      {six(entry(3, ", \"world\": 1e400")), "credits.json: not usable JSON"},
      {six("{\"world\": 3.5, \"composer\": \"a\", \"title\": \"a\", \"album\": \"b\", \"address\": "
           "\"c\"}"),
       "attributions[2].world: expected a whole number"},
  };
  for (const auto& [text, message] : cases) {
    try {
      parse_credits_config(text, "credits.json");
      // This records a failure without throwing, so the remaining cases still run. Only
      // CreditsError is caught below; another exception type fails the test.
      ADD_FAILURE() << "accepted: " << text;
    } catch (const CreditsError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

TEST(Credits, DrawsTheHeadingAndTheSixAttributions80Apart) {
  test::MenuRoomWorld w;
  auto config = std::make_shared<CreditsConfig>(parse_credits_config(six(), "credits.json"));
  // Provided before the room starts, so the block draws these made-up entries and the test does
  // not depend on the wording of the real file.
  w.t().game().provide(config);
  w.start("SettingsRoom", {test::place("Credits", 166, 75)});
  w.frames(1);
  std::vector<DrawTextCmd> texts;
  for (const DrawCmd& c : w.t().game().frame().room)
    if (const auto* t = std::get_if<DrawTextCmd>(&c)) texts.push_back(*t);
  ASSERT_EQ(texts.size(), 14u) << "seven texts, each over its shadow";
  // Shadows have the even indices and the texts over them the odd ones. The shadow is dark grey, 2
  // units right and 2 down.
  const DrawTextCmd& shadow = texts[0];
  const DrawTextCmd& title = texts[1];
  EXPECT_EQ(title.text, "Credits");
  EXPECT_EQ(title.halign, HAlign::Center);
  // The heading is centred on 480, not on the block's own x of 166, where the attributions start.
  EXPECT_DOUBLE_EQ(title.x, 480);
  EXPECT_DOUBLE_EQ(title.y, 30);
  EXPECT_EQ(title.color, kWhite);
  EXPECT_EQ(shadow.color, (Color{64, 64, 64}));
  EXPECT_DOUBLE_EQ(shadow.x, 482);
  EXPECT_DOUBLE_EQ(shadow.y, 32);
  for (int k = 0; k < 6; ++k) {
    // Indices 0 and 1 are the heading and 2 is the first attribution's shadow, so the lines are at
    // 3, 5 and so on up to 13. Their y runs from 75 to 75 + 80 * 5 = 475.
    const DrawTextCmd& line = texts[3 + 2 * k];
    EXPECT_EQ(line.text, config->attributions[k].text);
    EXPECT_EQ(line.halign, HAlign::Left);
    EXPECT_DOUBLE_EQ(line.x, 166);
    EXPECT_DOUBLE_EQ(line.y, 75 + 80 * k);
    EXPECT_DOUBLE_EQ(line.scale, 0.75);
    EXPECT_EQ(line.font, title.font);
  }
}

// A credits file that cannot be used never takes the game down: the fault is
// reported once and the block shows its title alone.
TEST(Credits, AnUnusableFileIsReportedOnceAndShowsNoAttributions) {
  // A name for the failure message and the file's content; empty content means that no file is
  // written.
  const std::pair<const char*, std::string> cases[] = {
      {"missing", ""},
      {"huge number", six(entry(3, ", \"world\": 1e400"))},
      {"world as text", six("{\"world\": \"three\"}")},
      {"a list at the top", "[1, 2]"},
  };
  for (const auto& [name, text] : cases) {
    GameSetup setup;
    setup.data_dir = test::fresh_temp_dir("hopland-credits-");
    // Removes the directory just made, so in the missing case not even the data directory exists.
    // The other cases create it again below.
    std::filesystem::remove_all(setup.data_dir);
    if (!text.empty()) {
      std::filesystem::create_directories(setup.data_dir / "config");
      // The stream is a temporary, so the file is flushed and closed at the end of this statement,
      // before the game starts and reads it.
      std::ofstream(setup.data_dir / "config" / "credits.json") << text;
    }
    test::TestGame g([](TypeRegistry& t) { register_menu_types(t); }, {}, setup);
    g.start(test::layout(960, 540, {test::place("Credits", 166, 75)}));
    // Two frames, because a fault reported on every frame would show up as a second error.
    g.frames(2);
    ASSERT_EQ(g.game().errors().size(), 1u) << name << ": reported once, not every frame";
    EXPECT_NE(g.game().errors().front().find("credits.json"), std::string::npos) << name;
    int texts = 0;
    // Adds 1 for each text command. Only the heading and its shadow may remain, against 14 with a
    // usable file.
    for (const DrawCmd& c : g.game().frame().room) texts += std::holds_alternative<DrawTextCmd>(c);
    EXPECT_EQ(texts, 2) << name << ": the title over its shadow";
    std::filesystem::remove_all(setup.data_dir);
  }
}

}  // namespace
}  // namespace hopland
