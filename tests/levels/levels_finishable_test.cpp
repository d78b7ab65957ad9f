// The laid-out levels of the grassland: Tutorial2 to Tutorial5 and Level1 to
// Level5. Each is a finished level of world 1 (its layout, its controllers,
// walkers standing on the ground), and each can be finished: the play
// session in tests/levels/replays/<Room>.txt takes the player from the start
// to the goal in the game's own headless runner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "level/level_world.hpp"
#include "levels/replay_check.hpp"
#include "platform/kind.hpp"
#include "platform/tiled_loader.hpp"

namespace hopland::test {
namespace {

struct LevelCase {
  const char* room;
  long frames;  // the replay's length: a little past the goal's touch
  std::vector<const char*> teaches;  // types the level must hold
};

const std::vector<LevelCase>& levels() {
  static const std::vector<LevelCase> cases{
      {"Tutorial2", 1604, {"Snail", "Slime", "CoinBlock"}},
      {"Tutorial3", 1750, {"CoinBlock", "Brick", "HardBrick", "PowerUpBrick", "PowerUpCoinBlock",
                           "ShootBrick", "Slime"}},
      {"Tutorial4", 1540, {"FallingBrick", "Snail"}},
      {"Tutorial5", 1662, {"Turtle", "Piranha", "Shroom", "StarBrick", "FallingBrick"}},
      {"Level1", 1908, {"StarBrick", "Brick", "Shroom", "Turtle"}},
      {"Level2", 1923, {"StarBrick", "BlueSnail", "FallingBrick"}},
      {"Level3", 1891, {"StarBrick", "Shroom2", "Slime2", "Turtle", "FallingBrick"}},
      {"Level4", 1886, {"StarBrick", "Piranha", "Turtle", "Slime2", "Shroom2"}},
      {"Level5", 2047, {"StarBrick", "HardBrick", "Piranha", "Turtle", "FallingBrick"}},
  };
  return cases;
}

std::string name_of(const ::testing::TestParamInfo<LevelCase>& info) { return info.param.room; }
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.room; }

std::filesystem::path room_file(const std::string& room) {
  return source_dir().parent_path() / "data" / "rooms" / (room + ".tmj");
}

const std::set<std::string>& world1_enemies() {
  static const std::set<std::string> s{"Snail", "BlueSnail", "Slime", "Slime2",
                                       "Shroom", "Shroom2", "Turtle", "Piranha"};
  return s;
}

class LevelLayout : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelLayout, IsAFinishedLevelOfTheGrassland) {
  const LevelCase& c = GetParam();
  const RoomLayout layout = load_tiled_room(room_file(c.room), c.room);
  EXPECT_FALSE(layout.properties.count("placeholder")) << "no longer a placeholder";
  EXPECT_EQ(layout.backdrop, "backdrop_grass");
  EXPECT_EQ(layout.view.follow, "Player");
  EXPECT_EQ(layout.view.w, 1280);
  EXPECT_EQ(layout.view.h, 720);
  EXPECT_EQ(layout.view.y, layout.height - layout.view.h) << "the view rests on the bottom";
  ASSERT_FALSE(layout.tile_layers.empty());
  for (const TileLayer& l : layout.tile_layers)
    for (const std::string& s : l.sprite_names) EXPECT_EQ(s, "tiles_grass");
  EXPECT_GE(layout.width, 120 * 64);
  EXPECT_LE(layout.width, 200 * 64);

  std::map<std::string, int> count;
  for (const PlacedObject& o : layout.objects) ++count[o.type];
  for (const char* t : {"Player", "LevelMusic", "Goal", "DisplayInit", "ShaderBegin",
                        "ScrollingBackdrop", "ShaderEnd"})
    EXPECT_EQ(count[t], 1) << t;
  // Coins lead the way: a tutorial's few dozen, a level's more.
  EXPECT_GE(count["Coin"], std::string(c.room).rfind("Level", 0) == 0 ? 40 : 20);
  for (const char* t : c.teaches) EXPECT_GE(count[t], 1) << t;

  // The backdrop passes through the shader: begin, backdrop, end, in that order.
  std::vector<std::string> shader;
  for (const PlacedObject& o : layout.objects)
    if (o.type == "ShaderBegin" || o.type == "ScrollingBackdrop" || o.type == "ShaderEnd")
      shader.push_back(o.type);
  EXPECT_EQ(shader, (std::vector<std::string>{"ShaderBegin", "ScrollingBackdrop", "ShaderEnd"}));

  double goal_x = 0, player_x = 0, last_thing = 0;
  std::vector<double> checkpoints;
  for (const PlacedObject& o : layout.objects) {
    if (o.type == "Goal") goal_x = o.x;
    if (o.type == "Player") player_x = o.x;
    if (o.type == "Checkpoint") checkpoints.push_back(o.x);
    if (o.type == "Coin" || world1_enemies().count(o.type)) last_thing = std::max(last_thing, o.x);
    if (o.type.find("Snail") != std::string::npos || o.type.find("Slime") != std::string::npos ||
        o.type.find("Shroom") != std::string::npos || o.type == "Turtle" || o.type == "Piranha")
      EXPECT_TRUE(world1_enemies().count(o.type)) << o.type;
  }
  EXPECT_LT(player_x, 400) << "the level starts at its left end";
  EXPECT_GT(goal_x, last_thing) << "the goal is the last thing on the way";
  EXPECT_LT(goal_x + 128, layout.width);

  // A checkpoint at the start and then about every third of the way: no
  // stretch between the start, the checkpoints and the goal is longer than
  // half the level.
  ASSERT_GE(checkpoints.size(), 3u);
  checkpoints.push_back(goal_x);
  std::sort(checkpoints.begin(), checkpoints.end());
  EXPECT_NEAR(checkpoints.front(), player_x, 1) << "one where the player starts";
  for (std::size_t i = 1; i < checkpoints.size(); ++i)
    EXPECT_LT(checkpoints[i] - checkpoints[i - 1], goal_x / 2) << "after " << checkpoints[i - 1];
}

INSTANTIATE_TEST_SUITE_P(World1, LevelLayout, ::testing::ValuesIn(levels()), name_of);

class LevelBuild : public ::testing::TestWithParam<LevelCase> {};

// Built as the game builds it, before the first frame: the controllers come,
// the player and every walker stand on the ground and none is inside it, and
// every piranha waits in its pool below the room, on a block.
TEST_P(LevelBuild, StartsWithEveryoneOnTheGround) {
  const LevelCase& c = GetParam();
  LevelWorld world;
  world.game().set_room_file(c.room, room_file(c.room));
  ASSERT_TRUE(world.game().start_room(c.room));
  EXPECT_TRUE(world.game().errors().empty());
  Room& room = world.room();
  ASSERT_NE(world.player(), nullptr);
  EXPECT_EQ(world.player()->grounded, 1) << "the player starts on the ground";
  int walkers = 0;
  for (Instance* e : room.all(Kind::Enemy)) {
    ++walkers;
    const std::string where = std::string(e->type_name()) + " at " + std::to_string(e->x);
    EXPECT_EQ(read_field(*e, "grounded").value_or(0), 1) << where;
    EXPECT_FALSE(room.overlaps(*e, Kind::Solid)) << where << " is inside the ground";
    if (e->is(Kind::Piranha)) {
      EXPECT_GT(e->y, room.height) << where;
      EXPECT_TRUE(room.overlaps(*e, Kind::Block, 0, 1)) << where << " stands on its block";
    }
  }
  EXPECT_GE(walkers, 2);
  world.frames(2);
  EXPECT_EQ(world.all("LevelControl").size(), 1u);
  EXPECT_EQ(world.all("FrameSkipGovernor").size(), 1u);
  EXPECT_TRUE(world.game().errors().empty());
}

INSTANTIATE_TEST_SUITE_P(World1, LevelBuild, ::testing::ValuesIn(levels()), name_of);

class LevelReplay : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelReplay, RecordedSessionReachesTheGoalAlive) {
  expect_replay_reaches_goal(GetParam().room, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(World1, LevelReplay, ::testing::ValuesIn(levels()), name_of);

}  // namespace
}  // namespace hopland::test
