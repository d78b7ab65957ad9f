/*
 * Feeds the services configuration loader good and spoiled JSON and checks what comes out: usable
 * settings, or a ConfigError that names the file and the faulty setting. The tests that need a
 * valid document to alter parse the shipped file, change a part of it in memory and pass the
 * dumped text to parse_services_config. A table of faults drives one parameterised test this way.
 * The last test goes through provide_services with a broken file on disk, where the error must
 * land in the game's error list instead of escaping as an exception.
 */
#include "services/services_config.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/services_setup.hpp"
#include "services/local_game_services.hpp"
#include "services/service_ids.hpp"
#include "services_fixture.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_paths.hpp"

namespace hopland {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

std::filesystem::path shipped() {
  return test::source_dir().parent_path() / "data/config/services.json";
}

// Parses the file anew on each call, so a test can spoil its copy without touching another test's.
json shipped_json() {
  std::ifstream in(shipped());
  return json::parse(in);
}

TEST(ServicesConfig, TheShippedFileNamesEveryUnitIdAndAddress) {
  const ServicesConfig c = load_services_config(shipped());
  EXPECT_FALSE(c.android.interstitial.empty());
  EXPECT_FALSE(c.ios.rewarded_video.empty());
  EXPECT_NE(c.android.interstitial, c.ios.interstitial);
  EXPECT_EQ(c.achievements.size(), service_id::kAchievements.size());
  EXPECT_EQ(c.leaderboards.size(), service_id::kLeaderboards.size());
  for (std::size_t i = 0; i < c.achievements.size(); ++i)
    EXPECT_EQ(c.achievements[i].name, service_id::kAchievements[i]) << "in the screens' order";
  EXPECT_FALSE(c.is_configured_url("https://example.com/other"));
  EXPECT_FALSE(c.is_configured_url("")) << "an empty link is no page";
  // A system without ad units gives null, so callers must check before use. For iOS the pointer
  // leads into c itself and is good only as long as c lives.
  EXPECT_EQ(c.units_for(OsKind::Other), nullptr);
  EXPECT_EQ(c.units_for(OsKind::IOS), &c.ios);
}

// A made-up page must never reach a player: a link with no real address is
// left empty (and its button hidden) instead.
TEST(ServicesConfig, NoShippedConfigOrRoomNamesAPlaceholderPage) {
  const std::filesystem::path data = shipped().parent_path().parent_path();
  int files = 0;
  for (const char* folder : {"config", "rooms"})
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data / folder)) {
      // The recursive walk also yields the subfolders, which have no text to read.
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path());
      const std::string text((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
      EXPECT_EQ(text.find("example.com"), std::string::npos) << entry.path();
      ++files;
    }
  // Without this count, empty folders would let the test pass with nothing searched.
  EXPECT_GT(files, 40) << "the data folders were not found";
}

TEST(ServicesConfig, AnEmptyOrMissingLinkIsNoPage) {
  json doc = shipped_json();
  // Replaces the whole links object: twitter is present but empty, facebook has no key at all, and
  // both must read as empty.
  doc["links"] = {{"store", "https://store.example/hopland"}, {"twitter", ""}};
  const ServicesConfig c = parse_services_config(doc.dump(), "services.json");
  EXPECT_EQ(c.links.store, "https://store.example/hopland");
  EXPECT_TRUE(c.links.twitter.empty());
  EXPECT_TRUE(c.links.facebook.empty());
}

// One row of the fault table: spoil edits a copy of the shipped document in place, and message is
// the text expected right after "services.json: ".
struct Fault {
  const char* name;
  std::function<void(json&)> spoil;
  const char* message;
  // A number standing for one that no JSON value can hold, put in by text.
  const char* as_text = nullptr;
};
// Its digits must match the text and the length of 7 used in the test below, and must not occur
// earlier in the dumped file, since the first match is replaced.
constexpr double kStandIn = 7777777;
// GoogleTest finds this by overload and prints the row's name; without it a failure would show the
// struct's raw bytes.
void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

class ServicesConfigFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(ServicesConfigFaults, AreNamedWithTheFileAndTheSetting) {
  json doc = shipped_json();
  GetParam().spoil(doc);
  std::string text = doc.dump();
  if (GetParam().as_text) {
    const auto at = text.find("7777777");
    // Stops here when the digits are absent, because replace at npos would throw
    // std::out_of_range.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 7, GetParam().as_text);
  }
  try {
    parse_services_config(text, "services.json");
    FAIL() << "accepted";
  } catch (const ConfigError& e) {
    // The prefix and the message must adjoin. For UnitNotText the error has to contain
    // "services.json: ads.android.interstitial: expected a text".
    EXPECT_THAT(e.what(), HasSubstr(std::string("services.json: ") + GetParam().message));
  }
}

// The lambda at the end turns each row's name into a test name, so names must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServicesConfigFaults,
    ::testing::Values(
        Fault{"UnitNotText", [](json& d) { d["ads"]["android"]["interstitial"] = 5; },
              "ads.android.interstitial: expected a text"},
        Fault{"IosMissing", [](json& d) { d["ads"].erase("ios"); }, "ads.ios: is missing"},
        Fault{"DeviceWithComma", [](json& d) { d["ads"]["test_devices"] = {"A,B"}; },
              "ads.test_devices: 'A,B' is not a device id"},
        Fault{"NegativeDelay",
              [](json& d) { d["ads"]["local_network"]["load_delay_seconds"] = -1; },
              "ads.local_network.load_delay_seconds: must lie between"},
        Fault{"FailNotFlag", [](json& d) { d["ads"]["local_network"]["fail"] = "yes"; },
              "ads.local_network.fail: expected true or false"},
        Fault{"AchievementMissing",
              [](json& d) { d["game_services"]["achievements"].erase("ACH_WORLD5"); },
              "game_services.achievements.ACH_WORLD5: is missing"},
        Fault{"EmptyId", [](json& d) { d["game_services"]["leaderboards"]["LB_COINS"]["id"] = ""; },
              "game_services.leaderboards.LB_COINS.id: must not be empty"},
        Fault{"Misspelt", [](json& d) { d["links"]["facebok"] = "https://x"; },
              "links.facebok: is not a setting the game knows"},
        Fault{"NotAnAddress", [](json& d) { d["links"]["twitter"] = "twitter"; },
              "links: 'twitter' is not an address"},
        Fault{"NumberNoDoubleHolds",
              [](json& d) { d["ads"]["local_network"]["video_seconds"] = kStandIn; },
              "not usable JSON", "1e400"},
        Fault{"FractionOfAList", [](json& d) { d["ads"]["test_devices"] = json::object(); },
              "ads.test_devices: expected a list of texts"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ServicesConfig, TextThatIsNotJsonIsAClearError) {
  try {
    parse_services_config("{ \"ads\": ", "services.json");
    FAIL();
  } catch (const ConfigError& e) {
    EXPECT_THAT(e.what(), HasSubstr("services.json: not valid JSON"));
  }
  // A file that cannot be opened raises the same error type as bad text, so one catch covers both.
  EXPECT_THROW(load_services_config("/nonexistent/services.json"), ConfigError);
}

TEST(ServicesSetup, AnUnusableConfigurationIsReportedAndTheGameGoesOn) {
  const auto dir = test::fresh_temp_dir("hopland-cfg-");
  std::filesystem::create_directories(dir / "config");
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // provide_services reads it.
  std::ofstream(dir / "config" / "services.json") << "{ \"ads\": [] }";
  GameSetup setup;
  setup.data_dir = dir;
  test::TestGame g(test::register_fixture_types, {}, setup);
  CommandLine cl;
  cl.headless = true;
  provide_services(g.game(), cl);
  // Must hold before the next line may index the first error.
  ASSERT_EQ(g.game().errors().size(), 1u);
  EXPECT_THAT(g.game().errors()[0], HasSubstr("services.json: ads: expected an object"));
  // the game services still work, under the names themselves
  g.game().get<GameServices>().post_score(service_id::lb_coins, 3);
  EXPECT_EQ(g.game().get<LocalGameServices>().scores().at("LB_COINS"), 3);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hopland
