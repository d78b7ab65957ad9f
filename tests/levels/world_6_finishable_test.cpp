// The laid-out levels of the alien base: Level26 to Level30. Each is a
// finished level of world 6 (its layout, its controllers, the base's guards
// on the ground, every laser barrier with a switch that reaches it and no
// switch that clears the next bulkhead too), and each can be finished: the
// play session in tests/levels/replays/<Room>.txt takes the player from the
// start to the goal in the game's own headless runner.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "level/laser_switch.hpp"
#include "level/level_world.hpp"
#include "levels/replay_check.hpp"
#include "platform/kind.hpp"
#include "platform/tiled_loader.hpp"

namespace hopland::test {
namespace {

struct BaseCase {
  const char* room;
  long frames;  // the replay's length: a little past the goal's touch
  std::vector<const char*> teaches;  // types the level must hold
};

const std::vector<BaseCase>& base_levels() {
  static const std::vector<BaseCase> cases{
      {"Level26", 1632, {"Warrior", "Laser", "DeactivateLaser", "MovingPlatformH", "StarBrick"}},
  };
  return cases;
}

std::string base_name(const ::testing::TestParamInfo<BaseCase>& info) { return info.param.room; }
void PrintTo(const BaseCase& c, std::ostream* os) { *os << c.room; }

std::filesystem::path base_room_file(const std::string& room) {
  return source_dir().parent_path() / "data" / "rooms" / (room + ".tmj");
}

// The base's guards; its fireballs fly, so they are enemies off the ground.
const std::set<std::string>& base_walkers() {
  static const std::set<std::string> s{"Warrior", "Warrior2"};
  return s;
}

class BaseLevelLayout : public ::testing::TestWithParam<BaseCase> {};

TEST_P(BaseLevelLayout, IsAFinishedLevelOfTheBase) {
  const BaseCase& c = GetParam();
  const RoomLayout layout = load_tiled_room(base_room_file(c.room), c.room);
  EXPECT_FALSE(layout.properties.count("placeholder")) << "no longer a placeholder";
  EXPECT_EQ(layout.backdrop, "backdrop_alien");
  EXPECT_EQ(layout.view.follow, "Player");
  EXPECT_EQ(layout.view.y, layout.height - layout.view.h) << "the view rests on the bottom";
  ASSERT_FALSE(layout.tile_layers.empty());
  for (const TileLayer& l : layout.tile_layers)
    for (const std::string& s : l.sprite_names) EXPECT_EQ(s, "tiles_alien");

  std::map<std::string, int> count;
  for (const PlacedObject& o : layout.objects) ++count[o.type];
  for (const char* t : {"Player", "LevelMusic", "Goal", "DisplayInit", "ScrollingBackdrop"})
    EXPECT_EQ(count[t], 1) << t;
  EXPECT_GE(count["Coin"], 40) << "coins lead the way";
  for (const char* t : c.teaches) EXPECT_GE(count[t], 1) << t;

  double goal_x = 0, player_x = 0;
  std::vector<double> checkpoints;
  for (const PlacedObject& o : layout.objects) {
    if (o.type == "Goal") goal_x = o.x;
    if (o.type == "Player") player_x = o.x;
    if (o.type == "Checkpoint") checkpoints.push_back(o.x);
  }
  ASSERT_GE(checkpoints.size(), 3u);
  checkpoints.push_back(goal_x);
  std::sort(checkpoints.begin(), checkpoints.end());
  EXPECT_NEAR(checkpoints.front(), player_x, 1) << "one where the player starts";
  for (std::size_t i = 1; i < checkpoints.size(); ++i)
    EXPECT_LT(checkpoints[i] - checkpoints[i - 1], goal_x / 2) << "after " << checkpoints[i - 1];

  // Every wall of light has a switch on the way to it that reaches it, and
  // no switch reaches a second one: held, a switch clears one barrier after
  // another for as long as the first left lies within its reach, so a
  // switch that reached the next bulkhead would open that one too.
  std::vector<double> lasers, switches;
  for (const PlacedObject& o : layout.objects) {
    if (o.type == "Laser") lasers.push_back(o.x);
    if (o.type == "DeactivateLaser") switches.push_back(o.x);
  }
  auto reaches = [](double s, double l) { return s < l && l - DeactivateLaser::kReach < s; };
  for (double l : lasers)
    EXPECT_TRUE(std::any_of(switches.begin(), switches.end(), [&](double s) { return reaches(s, l); }))
        << "no switch clears the laser at " << l;
  for (double s : switches)
    EXPECT_LE(std::count_if(lasers.begin(), lasers.end(), [&](double l) { return reaches(s, l); }), 1)
        << "the switch at " << s << " opens more than one bulkhead";
}

INSTANTIATE_TEST_SUITE_P(World6, BaseLevelLayout, ::testing::ValuesIn(base_levels()), base_name);

class BaseLevelBuild : public ::testing::TestWithParam<BaseCase> {};

// Built as the game builds it, before the first frame: the controllers come,
// the player and every guard stand on the ground and none is inside it.
TEST_P(BaseLevelBuild, StartsWithEveryGuardOnTheGround) {
  const BaseCase& c = GetParam();
  LevelWorld world;
  world.game().set_room_file(c.room, base_room_file(c.room));
  ASSERT_TRUE(world.game().start_room(c.room));
  EXPECT_TRUE(world.game().errors().empty());
  Room& room = world.room();
  ASSERT_NE(world.player(), nullptr);
  EXPECT_EQ(world.player()->grounded, 1) << "the player starts on the ground";
  int guards = 0;
  for (Instance* e : room.all(Kind::Enemy)) {
    const std::string where = std::string(e->type_name()) + " at " + std::to_string(e->x);
    EXPECT_FALSE(room.overlaps(*e, Kind::Solid)) << where << " is inside the ground";
    if (std::string(e->type_name()) == "AlienFireball") continue;
    ++guards;
    EXPECT_TRUE(base_walkers().count(e->type_name())) << where << " does not guard the base";
    EXPECT_EQ(read_field(*e, "grounded").value_or(0), 1) << where;
  }
  EXPECT_GE(guards, 6);
  world.frames(2);
  EXPECT_EQ(world.all("LevelControl").size(), 1u);
  EXPECT_TRUE(world.game().errors().empty());
}

INSTANTIATE_TEST_SUITE_P(World6, BaseLevelBuild, ::testing::ValuesIn(base_levels()), base_name);

class BaseLevelReplay : public ::testing::TestWithParam<BaseCase> {};

TEST_P(BaseLevelReplay, RecordedSessionReachesTheGoalAlive) {
  expect_replay_reaches_goal(GetParam().room, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(World6, BaseLevelReplay, ::testing::ValuesIn(base_levels()), base_name);

}  // namespace
}  // namespace hopland::test
