// The whole game, headless, on a room of the throwers, the plant, the mole
// and the pet around a real player: the room builds from its Tiled file with
// the game's own registry and art, and they throw, bite, dig and follow.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/test_paths.hpp"

namespace hopland::test {
namespace {

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

std::string run(int frames) {
  const auto dump = std::filesystem::temp_directory_path() /
                    ("hopland-thrower-parade-" + std::to_string(::getpid()) + ".json");
  const std::string cmd = game_exe().string() + " --headless --room-file " +
                          fixture("enemies/rooms/thrower_parade.tmj").string() + " --frames " +
                          std::to_string(frames) + " --dump " + dump.string() + " 2>/dev/null";
  if (std::system(cmd.c_str()) != 0) return {};
  std::ifstream in(dump);
  std::stringstream s;
  s << in.rdbuf();
  std::filesystem::remove(dump);
  return s.str();
}

TEST(ThrowerParade, TheyAllTakePartInTheFullGame) {
  const std::string text = run(60);
  ASSERT_FALSE(text.empty());
  EXPECT_NE(text.find("\"errors\":[]"), std::string::npos);
  for (const char* type : {"Snowman", "Miner", "Pet", "PlantIdle"})
    EXPECT_EQ(count(text, std::string("\"type\":\"") + type + "\""), 1) << type;
  EXPECT_EQ(count(text, "\"type\":\"Mole"), 1) << "the mole, in one of its forms";
}

}  // namespace
}  // namespace hopland::test
