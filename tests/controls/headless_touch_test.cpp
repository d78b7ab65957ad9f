// Tutorial1 in the game's own headless runner, steered by fingers only: a
// finger on the right area runs the player, a tap on the pause icon
// freezes the level under the menu, and a tap on the resume button lets it
// go on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "support/scratch_dir.hpp"
#include "support/test_paths.hpp"

namespace hopland::test {
namespace {

const nlohmann::json* first_of(const nlohmann::json& frame, const std::string& type) {
  for (const auto& i : frame["instances"])
    if (i["type"] == type) return &i;
  return nullptr;
}

TEST(HeadlessTouch, FingersRunPauseAndResumeTutorial1) {
  const auto dir = test::fresh_temp_dir("hopland-touch-");
  std::filesystem::create_directories(dir);
  {
    std::ofstream script(dir / "input.txt");
    script << "10 pointer 400 700 down 1\n"  // the right arrow's area
              "60 pointer 640 360 down 4\n"  // the first hint, come to rest
              "61 pointer 640 360 up 4\n"
              "110 pointer 400 700 up 1\n"
              "120 pointer 1180 100 down 2\n"  // the pause icon
              "121 pointer 1180 100 up 2\n"
              "200 pointer 640 266 down 3\n"  // the resume button, the panel settled
              "201 pointer 640 266 up 3\n";
  }
  const auto dump = dir / "dump.jsonl";
  const auto data = std::filesystem::path(HOPLAND_TEST_DIR).parent_path() / "data" / "rooms";
  const std::string cmd = "'" + game_exe().string() + "' --headless --room-file '" +
                          (data / "Tutorial1.tmj").string() + "' --frames 220 --save-dir '" +
                          (dir / "save").string() + "' --input '" + (dir / "input.txt").string() +
                          "' --dump '" + dump.string() + "' --dump-every 1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::map<long, nlohmann::json> frames;
  std::ifstream in(dump);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) {
      auto j = nlohmann::json::parse(line);
      const long n = j["frame"].get<long>();  // before j is moved from
      frames[n] = std::move(j);
    }
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(frames.count(9) && frames.count(110) && frames.count(190) && frames.count(219));

  EXPECT_TRUE(frames[219]["errors"].empty());
  // The first hint stops the run where it starts, until a finger taps it.
  ASSERT_NE(first_of(frames[40], "HintPanel"), nullptr);
  EXPECT_EQ((*first_of(frames[40], "Player"))["x"], (*first_of(frames[55], "Player"))["x"]);
  const double x9 = (*first_of(frames[9], "Player"))["x"];
  const double x110 = (*first_of(frames[110], "Player"))["x"];
  EXPECT_GT(x110, x9 + 100) << "the finger on the right area ran the player";

  const nlohmann::json& paused = frames[190];
  EXPECT_EQ(paused["game_state"]["pausa"], 1);
  ASSERT_NE(first_of(paused, "PauseMenu"), nullptr);
  EXPECT_EQ(first_of(paused, "FrameSkipGovernor"), nullptr);
  EXPECT_NE(first_of(paused, "Dummy"), nullptr) << "the coins keep their pictures";
  EXPECT_FALSE((*first_of(paused, "Pause"))["active"].get<bool>());

  const nlohmann::json& resumed = frames[219];
  EXPECT_EQ(resumed["game_state"]["pausa"], 0);
  EXPECT_EQ(first_of(resumed, "Dummy"), nullptr);
  EXPECT_NE(first_of(resumed, "FrameSkipGovernor"), nullptr);
  EXPECT_TRUE((*first_of(resumed, "Pause"))["active"].get<bool>());
}

}  // namespace
}  // namespace hopland::test
