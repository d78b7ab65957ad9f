// The whole game, headless, on a room of walkers from all six worlds: the room
// builds from its Tiled file with the game's own registry and art, and the
// walkers patrol it without dying or erring.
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

TEST(Parade, WalkersOfSixWorldsPatrolTheRoomInTheFullGame) {
  const auto dump = std::filesystem::temp_directory_path() /
                    ("hopland-parade-" + std::to_string(::getpid()) + ".json");
  const std::string cmd = game_exe().string() + " --headless --room-file " +
                          fixture("enemies/rooms/walker_parade.tmj").string() +
                          " --frames 300 --dump " + dump.string() + " 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream in(dump);
  std::stringstream s;
  s << in.rdbuf();
  std::filesystem::remove(dump);
  const std::string text = s.str();
  EXPECT_NE(text.find("\"errors\":[]"), std::string::npos);
  for (const char* type : {"Snail", "Slime", "Turtle", "Mummy", "Skeleton", "Penguin", "Boar",
                           "PrehistoricMan", "Triceratops", "Golem2", "Rat", "Warrior", "Warrior2"})
    EXPECT_EQ(count(text, std::string("\"type\":\"") + type + "\""), 1) << type;
  EXPECT_EQ(count(text, "\"type\":\"EnemyDeath\""), 0);
}

}  // namespace
}  // namespace hopland::test
