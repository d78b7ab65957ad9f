// The showcase room run end to end by the game's headless runner: the player
// walks onto the spring and is thrown up while the platform and the saws go
// their ways; the runner writes a screenshot of it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "support/scratch_dir.hpp"
#include "support/test_paths.hpp"

namespace hopland::test {
namespace {

TEST(Showcase, TheSpringThrowsTheWalkingPlayerUpAndTheRunnerPhotographsIt) {
  const auto dir = fresh_temp_dir("hopland-hazards-");
  std::filesystem::create_directories(dir);
  const auto dump = dir / "dump.json";
  const auto shot = dir / "showcase.png";
  const std::string cmd = "'" + game_exe().string() + "' --headless --room-file '" +
                          fixture("hazards/rooms/showcase.tmj").string() + "' --input '" +
                          fixture("hazards/rooms/showcase_walk.txt").string() +
                          "' --frames 45 --dump-every 1 --dump '" + dump.string() +
                          "' --screenshot 39:'" + shot.string() + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  EXPECT_GT(std::filesystem::file_size(shot), 10000u);

  std::ifstream in(dump);
  std::string line;
  double lowest_vsp = 0, spring_frame = 0;
  std::map<std::string, double> first_x, last_x;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const auto d = nlohmann::json::parse(line);
    EXPECT_TRUE(d["errors"].empty());
    for (const auto& i : d["instances"]) {
      const std::string type = i["type"];
      if (type == "Player") lowest_vsp = std::min(lowest_vsp, i["fields"]["vsp"].get<double>());
      if (type == "Spring") spring_frame = std::max(spring_frame, i["frame"].get<double>());
      if (!first_x.count(type)) first_x[type] = i["x"];
      last_x[type] = i["x"];
      EXPECT_NE(type, "PlayerDeath");
    }
  }
  std::filesystem::remove_all(dir);
  EXPECT_NEAR(lowest_vsp, -37.5 + 1.4, 1e-9) << "launched by the spring";
  EXPECT_GE(spring_frame, 2) << "the spring bounced";
  EXPECT_NE(first_x["MovingPlatformH"], last_x["MovingPlatformH"]);
  EXPECT_NE(first_x["MovingSawH"], last_x["MovingSawH"]);
}

}  // namespace
}  // namespace hopland::test
