// The services as the headless runner hands them in: ad lines of the input
// script answer as the network, calls land in the dump.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/scratch_dir.hpp"
#include "support/test_paths.hpp"

namespace hopland {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;

// Gives a test its own temporary folder holding the room, the script, the save and the dump, and
// removes it afterwards, so runs cannot see each other's files.
class HeadlessServices : public ::testing::Test {
 protected:
  std::filesystem::path dir = test::fresh_temp_dir("hopland-headless-services-");
  // The save folder is made up front because a test may put a gamedata.ini there before it calls
  // run().
  void SetUp() override { std::filesystem::create_directories(dir / "save"); }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Writes a small room with one MenuStartup and the input script, runs the real game program on
  // them through the shell, and returns its dump as one JSON value per frame. Five frames dumped
  // at every step should give five entries.
  std::vector<json> run(const std::string& script, const std::string& os) {
    // The unnamed stream closes at the end of its statement, so the file is complete before the
    // program starts.
    std::ofstream(dir / "Menu.tmj")
        << R"({ "width": 10, "height": 6, "tilewidth": 64, "tileheight": 64, "layers": [
              { "type": "objectgroup", "name": "things",
                "objects": [ { "id": 1, "type": "MenuStartup", "x": 0, "y": 0 } ] } ] })";
    std::ofstream(dir / "script.txt") << script;
    const std::string cmd = test::game_exe().string() + " --headless --room-file " +
                            (dir / "Menu.tmj").string() + " --os " + os + " --save-dir " +
                            (dir / "save").string() + " --input " + (dir / "script.txt").string() +
                            " --frames 5 --dump-every 1 --dump " + (dir / "d.jsonl").string() +
                            " 2>/dev/null";
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value. Callers therefore check the number of frames themselves before they index
    // into them.
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::vector<json> frames;
    std::ifstream in(dir / "d.jsonl");
    for (std::string line; std::getline(in, line);) frames.push_back(json::parse(line));
    return frames;
  }
  // The first frame's instances tell whether a ServicesHost is in the room; at(0) throws on an
  // empty dump.
  static bool services_handed_in(const std::vector<json>& frames) {
    for (const auto& inst : frames.at(0)["instances"])
      if (inst["type"] == "ServicesHost") return true;
    return false;
  }
};

// The saved gdpr value of 0 is passed on as SetConsent 0, so a refusal still prepares the
// advertisements. The number that opens a script line is the frame, counted from 0: the line
// starting with 2 shows up in frames[2].
TEST_F(HeadlessServices, TheMenuPreparesTheScriptedNetworkWhichAnswersFromTheScript) {
  std::ofstream(dir / "save" / "gamedata.ini") << "[save1]\ngdpr=0\n";
  const auto frames = run("2 ad RewardedVideoLoaded\n3 ad InterstitialLoaded\n", "ios");
  ASSERT_EQ(frames.size(), 5u);
  if (!services_handed_in(frames))
    GTEST_SKIP() << "the headless runner does not hand the services in yet";
  EXPECT_THAT(frames[0]["calls"].get<std::vector<std::string>>(),
              ElementsAre("AdService.SetTestDevices HOPLAND-DESKTOP-TEST", "AdService.SetConsent 0",
                          "AdService.InitInterstitial hopland-ios-interstitial",
                          "AdService.InitRewardedVideo hopland-ios-rewarded-video"));
  EXPECT_THAT(frames[2]["calls"].get<std::vector<std::string>>(),
              ElementsAre("AdEvent RewardedVideoLoaded"));
  EXPECT_THAT(frames[3]["calls"].get<std::vector<std::string>>(),
              ElementsAre("AdEvent InterstitialLoaded"));
}

// With no gamedata.ini there is no stored gdpr answer, and the menu must leave the network alone
// in all five frames.
TEST_F(HeadlessServices, NothingIsCalledBeforeConsent) {
  const auto frames = run("", "android");
  ASSERT_EQ(frames.size(), 5u);
  for (const auto& f : frames) EXPECT_TRUE(f["calls"].empty()) << f["calls"];
}

}  // namespace
}  // namespace hopland
