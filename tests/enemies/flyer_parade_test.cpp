// The whole game, headless, on a room of the flyers and the walkers that
// strike back: the room builds from its Tiled file with the game's own
// registry and art, and they fly and patrol it without dying or erring.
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

TEST(FlyerParade, FlyersAndAttackingWalkersFillTheRoomInTheFullGame) {
  const auto dump = std::filesystem::temp_directory_path() /
                    ("hopland-flyer-parade-" + std::to_string(::getpid()) + ".json");
  const std::string cmd = game_exe().string() + " --headless --room-file " +
                          fixture("enemies/rooms/flyer_parade.tmj").string() +
                          " --frames 300 --dump " + dump.string() + " 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream in(dump);
  std::stringstream s;
  s << in.rdbuf();
  std::filesystem::remove(dump);
  const std::string text = s.str();
  EXPECT_NE(text.find("\"errors\":[]"), std::string::npos);
  for (const char* type : {"Vulture", "Pterosaur", "Bat", "Bat2", "Kong", "Yeti", "Scorpion",
                           "TRex", "Beetle", "Golem"})
    EXPECT_EQ(count(text, std::string("\"type\":\"") + type + "\""), 1) << type;
  // The bee may be in the middle of a sting at the end.
  EXPECT_EQ(count(text, "\"type\":\"Bee\"") + count(text, "\"type\":\"BeeAttack\""), 1);
  EXPECT_GE(count(text, "\"type\":\"Spike\""), 1) << "the bee has stung by now";
  EXPECT_EQ(count(text, "\"type\":\"EnemyDeath\""), 0);
}

}  // namespace
}  // namespace hopland::test
