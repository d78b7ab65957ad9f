// The laid-out levels of the mine: Level21 to Level25. Each is a finished
// level of world 5 (a deep room of the mine's tileset and backdrop, its
// controllers, the mine's own enemies standing on the ground and never over
// a pit, lifts that turn at markers above and below, a few torches that
// start on their second frame), and each can be finished: the play session
// in tests/levels/replays/<Room>.txt takes the player from the start to the
// goal in the game's own headless runner.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "level/level_world.hpp"
#include "levels/replay_check.hpp"
#include "platform/kind.hpp"
#include "platform/tiled_loader.hpp"

namespace hopland::test {
namespace {

struct MineCase {
  const char* room;
  long frames;                       // the replay's length: a little past the goal's touch
  std::vector<const char*> teaches;  // types the level must hold
};

const std::vector<MineCase>& mine_levels() {
  static const std::vector<MineCase> cases{
      {"Level21", 2450, {"Rat", "Bat", "Torch", "MovingPlatformV", "Instadeath", "Spring", "ExtraLife",
                         "StarBrick"}},
  };
  return cases;
}

std::string mine_name(const ::testing::TestParamInfo<MineCase>& info) { return info.param.room; }
void PrintTo(const MineCase& c, std::ostream* os) { *os << c.room; }

std::filesystem::path mine_room_file(const std::string& room) {
  return source_dir().parent_path() / "data" / "rooms" / (room + ".tmj");
}

const std::set<std::string>& mine_enemies() {
  static const std::set<std::string> s{"Rat", "Golem", "Golem2", "Bat", "Bat2", "Miner"};
  return s;
}

bool flies(const std::string& type) { return type == "Bat" || type == "Bat2"; }

// Whether a Turnaround marker's box holds the point.
bool marker_at(const RoomLayout& layout, double x, double y) {
  return std::any_of(layout.objects.begin(), layout.objects.end(), [&](const PlacedObject& o) {
    return o.type == "Turnaround" && x >= o.x && x < o.x + o.width && y >= o.y &&
           y < o.y + o.height;
  });
}

bool marker_ahead(const RoomLayout& layout, double x, double y, double dy) {
  for (int i = 1; i < 200; ++i) {
    const double py = y + dy * i;
    if (py < 0 || py > layout.height) return false;
    if (marker_at(layout, x, py)) return true;
  }
  return false;
}

class MineLevelLayout : public ::testing::TestWithParam<MineCase> {};

TEST_P(MineLevelLayout, IsAFinishedLevelOfTheMine) {
  const MineCase& c = GetParam();
  const RoomLayout layout = load_tiled_room(mine_room_file(c.room), c.room);
  EXPECT_FALSE(layout.properties.count("placeholder")) << "no longer a placeholder";
  EXPECT_EQ(layout.backdrop, "backdrop_mine");
  EXPECT_EQ(layout.view.follow, "Player");
  EXPECT_EQ(layout.view.y, layout.height - layout.view.h) << "the view rests on the bottom";
  EXPECT_EQ(layout.height, 20 * 64) << "a mine goes deeper than the surface levels";
  ASSERT_FALSE(layout.tile_layers.empty());
  for (const TileLayer& l : layout.tile_layers)
    for (const std::string& s : l.sprite_names) EXPECT_EQ(s, "tiles_mine");
  EXPECT_GE(layout.width, 170 * 64) << "the mine's levels are the longest yet";

  std::map<std::string, int> count;
  for (const PlacedObject& o : layout.objects) ++count[o.type];
  for (const char* t : {"Player", "LevelMusic", "Goal", "DisplayInit", "ScrollingBackdrop"})
    EXPECT_EQ(count[t], 1) << t;
  EXPECT_EQ(count["DevRoomLink"], 0);
  EXPECT_EQ(count["RoomTitle"], 0);
  EXPECT_GE(count["Coin"], 40) << "coins lead the way";
  for (const char* t : c.teaches) EXPECT_GE(count[t], 1) << t;

  // A few torches start on their second frame, so a gallery's flames do
  // not flicker in step; not all of them.
  int second_frame = 0;
  for (const PlacedObject& o : layout.objects)
    if (o.type == "Torch" && o.properties.count("frame")) ++second_frame;
  EXPECT_GE(second_frame, 1);
  EXPECT_LT(second_frame, count["Torch"]);

  double goal_x = 0, player_x = 0, last_thing = 0;
  std::vector<double> checkpoints;
  for (const PlacedObject& o : layout.objects) {
    if (o.type == "Goal") goal_x = o.x;
    if (o.type == "Player") player_x = o.x;
    if (o.type == "Checkpoint") checkpoints.push_back(o.x);
    if (o.type == "Coin" || mine_enemies().count(o.type)) last_thing = std::max(last_thing, o.x);
  }
  EXPECT_LT(player_x, 400) << "the level starts at its left end";
  EXPECT_GT(goal_x, last_thing) << "the goal is the last thing on the way";
  EXPECT_LT(goal_x + 128, layout.width);
  ASSERT_GE(checkpoints.size(), 3u);
  checkpoints.push_back(goal_x);
  std::sort(checkpoints.begin(), checkpoints.end());
  EXPECT_NEAR(checkpoints.front(), player_x, 1) << "one where the player starts";
  for (std::size_t i = 1; i < checkpoints.size(); ++i)
    EXPECT_LT(checkpoints[i] - checkpoints[i - 1], goal_x / 2) << "after " << checkpoints[i - 1];

  // A lift turns only where something stops it: a marker above and below.
  for (const PlacedObject& o : layout.objects)
    if (o.type == "MovingPlatformV") {
      const std::string where = "lift at " + std::to_string(o.x) + ", " + std::to_string(o.y);
      EXPECT_TRUE(marker_ahead(layout, o.x + 8, o.y, -8)) << where << " has no marker above";
      EXPECT_TRUE(marker_ahead(layout, o.x + 8, o.y, 8)) << where << " has no marker below";
    }
}

INSTANTIATE_TEST_SUITE_P(World5, MineLevelLayout, ::testing::ValuesIn(mine_levels()), mine_name);

class MineLevelBuild : public ::testing::TestWithParam<MineCase> {};

// Built as the game builds it, before the first frame: every walker stands
// on the ground and none is inside it, every bat has air below it and
// ground somewhere under it (none hangs over a bottomless pit), every mole
// has the ground its surfacing test looks for, and every extra life stands
// on the ground instead of sliding off.
TEST_P(MineLevelBuild, StartsWithEveryoneOnTheGround) {
  const MineCase& c = GetParam();
  LevelWorld world;
  world.game().set_room_file(c.room, mine_room_file(c.room));
  ASSERT_TRUE(world.game().start_room(c.room));
  EXPECT_TRUE(world.game().errors().empty());
  Room& room = world.room();
  ASSERT_NE(world.player(), nullptr);
  EXPECT_EQ(world.player()->grounded, 1) << "the player starts on the ground";
  auto ground_below = [&](const Instance& i) {
    for (double y = i.y; y < room.height; y += 16)
      if (room.point_in(Kind::Solid, i.x, y)) return true;
    return false;
  };
  int enemies = 0;
  for (Instance* e : room.all(Kind::Enemy)) {
    ++enemies;
    const std::string type = e->type_name();
    const std::string where = type + " at " + std::to_string(e->x) + ", " + std::to_string(e->y);
    EXPECT_TRUE(mine_enemies().count(type)) << where << " does not live in the mine";
    EXPECT_FALSE(room.overlaps(*e, Kind::Solid)) << where << " is inside the ground";
    EXPECT_TRUE(ground_below(*e)) << where << " is over a pit";
    if (flies(type))
      EXPECT_FALSE(room.overlaps(*e, Kind::Solid, 0, 40)) << where << " is too low";
    else
      EXPECT_EQ(read_field(*e, "grounded").value_or(0), 1) << where;
  }
  EXPECT_GE(enemies, room.width / 1280) << "at least one enemy to a screen";
  for (Instance* m : world.all("MoleAppear"))
    EXPECT_TRUE(room.overlaps(*m, Kind::Solid, -160, 1)) << "mole at " << m->x;
  for (Instance* l : world.all("ExtraLife"))
    EXPECT_TRUE(room.overlaps(*l, Kind::Solid, 0, 5)) << "extra life at " << l->x << " slides";
  world.frames(2);
  EXPECT_EQ(world.all("LevelControl").size(), 1u);
  EXPECT_TRUE(world.game().errors().empty());
}

INSTANTIATE_TEST_SUITE_P(World5, MineLevelBuild, ::testing::ValuesIn(mine_levels()), mine_name);

class MineLevelReplay : public ::testing::TestWithParam<MineCase> {};

TEST_P(MineLevelReplay, RecordedSessionReachesTheGoalAlive) {
  expect_replay_reaches_goal(GetParam().room, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(World5, MineLevelReplay, ::testing::ValuesIn(mine_levels()), mine_name);

}  // namespace
}  // namespace hopland::test
