// Tutorial1, the first level: it builds as a level of world 1, holds what
// it teaches, and the recorded play session takes the player from the
// start to the goal in the headless runner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "level/level_world.hpp"
#include "platform/tiled_loader.hpp"
#include "support/scratch_dir.hpp"

namespace hopland::test {
namespace {

// Checks one level in three ways: as a parsed room file, as a room built inside the test, and as a
// recorded session played by a separate game process. The first two read the file this function
// names, in the data folder beside the source directory. The replay passes only the room's name
// and leaves finding it to the game, then judges the run by the state dumped at its end.
std::filesystem::path tutorial1_file() {
  return source_dir().parent_path() / "data" / "rooms" / "Tutorial1.tmj";
}

TEST(Tutorial1, IsALaidOutLevelOfTheGrassWorld) {
  const RoomLayout layout = load_tiled_room(tutorial1_file(), "Tutorial1");
  EXPECT_FALSE(layout.properties.count("placeholder")) << "no longer a placeholder";
  EXPECT_EQ(layout.backdrop, "backdrop_grass");
  EXPECT_EQ(layout.view.follow, "Player");
  ASSERT_FALSE(layout.tile_layers.empty());
  for (const TileLayer& l : layout.tile_layers)
    for (const std::string& s : l.sprite_names) EXPECT_EQ(s, "tiles_grass");

  std::map<std::string, int> count;
  // A type that is missing reads as 0 from the map, so the checks below fail with a count instead
  // of throwing.
  for (const PlacedObject& o : layout.objects) ++count[o.type];
  EXPECT_EQ(count["Player"], 1);
  EXPECT_EQ(count["LevelMusic"], 1);
  EXPECT_EQ(count["Goal"], 1);
  EXPECT_GE(count["Checkpoint"], 2);
  // What it teaches.
  EXPECT_GE(count["Coin"], 50);
  for (const char* t :
       {"CoinBlock", "Brick", "PowerUpBrick", "ShootBrick", "PowerUp", "FallingBrick"})
    EXPECT_GE(count[t], 1) << t;
  // The goal is the last thing on the way.
  double goal_x = 0, player_x = 0, last_coin = 0;
  for (const PlacedObject& o : layout.objects) {
    if (o.type == "Goal") goal_x = o.x;
    if (o.type == "Player") player_x = o.x;
    // Objects are not assumed to be listed from left to right, so the furthest coin is kept. The
    // goal and the player need no such care, as there is exactly one of each.
    if (o.type == "Coin") last_coin = std::max(last_coin, o.x);
  }
  EXPECT_LT(player_x, 400);
  EXPECT_GT(goal_x, last_coin);
  // The goal is taken as 128 units wide and must fit inside the room whole.
  EXPECT_LT(goal_x + 128, layout.width);
}

TEST(Tutorial1, BuildsWithTheLevelsControllers) {
  LevelWorld world;
  // Points the room name at the source file, so it has to come before start_room looks the name
  // up.
  world.game().set_room_file("Tutorial1", tutorial1_file());
  ASSERT_TRUE(world.game().start_room("Tutorial1"));
  world.frames(2);
  EXPECT_TRUE(world.game().errors().empty());
  EXPECT_EQ(world.all("LevelControl").size(), 1u);
  EXPECT_EQ(world.all("FrameSkipGovernor").size(), 1u);
  ASSERT_NE(world.player(), nullptr);
  EXPECT_EQ(world.player()->grounded, 1) << "the player starts on the ground";
}

// The play session recorded in tests/level/replays/tutorial1.txt, replayed by
// the game's own headless runner.
TEST(Tutorial1, RecordedSessionReplaysFromTheStartToTheGoal) {
  // A fresh folder for both the save and the dump keeps earlier progress from changing the replay.
  const auto dir = fresh_temp_dir("hopland-tutorial1-");
  std::filesystem::create_directories(dir);
  const auto dump = dir / "end.json";
  const std::string cmd =
      "'" + game_exe().string() + "' --headless --room Tutorial1 --frames 2083" + " --save-dir '" +
      (dir / "save").string() + "' --input '" + fixture("level/replays/tutorial1.txt").string() +
      "' --dump '" + dump.string() + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(dump);
  std::string line, last;
  // The dump can hold more than one line of JSON; the last one that is not empty is the state at
  // the end.
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  const auto end = nlohmann::json::parse(last);
  // The parsed state is already in memory, so the folder can go before the checks, and a failed
  // check leaves nothing behind.
  std::filesystem::remove_all(dir);

  EXPECT_TRUE(end["errors"].empty());
  // Both point into the parsed document, which must stay alive and unchanged while they are used.
  const nlohmann::json* player = nullptr;
  const nlohmann::json* goal = nullptr;
  for (const auto& i : end["instances"]) {
    if (i["type"] == "Player") player = &i;
    if (i["type"] == "Goal") goal = &i;
    EXPECT_NE(i["type"], "PlayerDeath") << "the player never died";
  }
  ASSERT_NE(player, nullptr) << "the player is alive at the end";
  ASSERT_NE(goal, nullptr);
  const double px = (*player)["x"], gx = (*goal)["x"];
  // The player must stop between 24 and 104 units from the goal's left edge: for a goal at 5000,
  // between 5024 and 5104.
  EXPECT_GT(px, gx + 24) << "standing at the goal's pole";
  EXPECT_LT(px, gx + 104);
  // The dump may leave this field out, so it is checked only when present.
  if ((*goal)["fields"].contains("activated")) {
    EXPECT_EQ((*goal)["fields"]["activated"], 1) << "the goal was touched";
  }
  EXPECT_EQ((*player)["fields"]["hp"], 1) << "big, the candy taken";
  EXPECT_EQ((*player)["fields"]["shoot"], 1) << "able to throw";
  // At 5 a coin, 250 is the worth of fifty coins.
  EXPECT_GE(end["game_state"]["coins"].get<double>(), 250);
  EXPECT_GE(end["score"].get<double>(), 10000);
}

}  // namespace
}  // namespace hopland::test
