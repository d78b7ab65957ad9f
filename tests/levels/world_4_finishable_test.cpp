// The laid-out levels of the prehistoric valley: Level16 to Level20. Each is
// a finished level of world 4 (its layout, its controllers, the valley's own
// walkers and pterosaurs where they belong, every saw and lift between
// markers that turn it), and each can be finished: the play session in
// tests/levels/replays/<Room>.txt takes the player from the start to the
// goal in the game's own headless runner.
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

struct ValleyCase {
  const char* room;
  long frames;  // the replay's length: a little past the goal's touch
  std::vector<const char*> teaches;  // types the level must hold
};

const std::vector<ValleyCase>& valley_levels() {
  static const std::vector<ValleyCase> cases{
      {"Level16", 1820, {"PrehistoricMan", "Triceratops", "Pterosaur", "Spring", "StarBrick"}},
      {"Level20", 2131, {"TRex", "Kong", "PrehistoricMan2", "Pterosaur", "MovingPlatformV",
                         "MovingPlatformH", "MovingSawH", "MovingSawV", "StarBrick"}},
      {"Level17", 2150, {"Kong", "PrehistoricMan2", "Pterosaur", "MovingPlatformH", "StarBrick"}},
      {"Level19", 2165, {"TRex", "Kong", "Triceratops", "MovingPlatformV", "MovingSawH",
                         "MovingSawV", "StarBrick"}},
  };
  return cases;
}

std::string valley_name(const ::testing::TestParamInfo<ValleyCase>& info) { return info.param.room; }
void PrintTo(const ValleyCase& c, std::ostream* os) { *os << c.room; }

std::filesystem::path valley_room_file(const std::string& room) {
  return source_dir().parent_path() / "data" / "rooms" / (room + ".tmj");
}

const std::set<std::string>& valley_enemies() {
  static const std::set<std::string> s{"PrehistoricMan", "PrehistoricMan2", "Triceratops",
                                       "Kong", "TRex", "Pterosaur"};
  return s;
}

// Whether a Turnaround marker's box holds the point.
bool marker_at(const RoomLayout& layout, double x, double y) {
  return std::any_of(layout.objects.begin(), layout.objects.end(), [&](const PlacedObject& o) {
    return o.type == "Turnaround" && x >= o.x && x < o.x + o.width && y >= o.y &&
           y < o.y + o.height;
  });
}

// The first marker met walking from (x, y) by (dx, dy) steps, within the
// room; false when the way runs out of the room first.
bool marker_ahead(const RoomLayout& layout, double x, double y, double dx, double dy) {
  for (int i = 1; i < 200; ++i) {
    const double px = x + dx * i, py = y + dy * i;
    if (px < 0 || py < 0 || px > layout.width || py > layout.height) return false;
    if (marker_at(layout, px, py)) return true;
  }
  return false;
}

class ValleyLevelLayout : public ::testing::TestWithParam<ValleyCase> {};

TEST_P(ValleyLevelLayout, IsAFinishedLevelOfTheValley) {
  const ValleyCase& c = GetParam();
  const RoomLayout layout = load_tiled_room(valley_room_file(c.room), c.room);
  EXPECT_FALSE(layout.properties.count("placeholder")) << "no longer a placeholder";
  EXPECT_EQ(layout.backdrop, "backdrop_prehistoric");
  EXPECT_EQ(layout.view.follow, "Player");
  EXPECT_EQ(layout.view.w, 1280);
  EXPECT_EQ(layout.view.h, 720);
  EXPECT_EQ(layout.view.y, layout.height - layout.view.h) << "the view rests on the bottom";
  ASSERT_FALSE(layout.tile_layers.empty());
  for (const TileLayer& l : layout.tile_layers)
    for (const std::string& s : l.sprite_names) EXPECT_EQ(s, "tiles_prehistoric");
  EXPECT_GE(layout.width, 130 * 64);
  EXPECT_LE(layout.width, 200 * 64);

  std::map<std::string, int> count;
  for (const PlacedObject& o : layout.objects) ++count[o.type];
  for (const char* t : {"Player", "LevelMusic", "Goal", "DisplayInit", "ShaderBegin",
                        "ScrollingBackdrop", "ShaderEnd"})
    EXPECT_EQ(count[t], 1) << t;
  EXPECT_GE(count["Coin"], 40) << "coins lead the way";
  for (const char* t : c.teaches) EXPECT_GE(count[t], 1) << t;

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
    if (o.type == "Coin" || valley_enemies().count(o.type)) last_thing = std::max(last_thing, o.x);
  }
  EXPECT_LT(player_x, 400) << "the level starts at its left end";
  EXPECT_GT(goal_x, last_thing) << "the goal is the last thing on the way";
  EXPECT_LT(goal_x + 128, layout.width);

  // A checkpoint at the start and then about every third of the way.
  ASSERT_GE(checkpoints.size(), 3u);
  checkpoints.push_back(goal_x);
  std::sort(checkpoints.begin(), checkpoints.end());
  EXPECT_NEAR(checkpoints.front(), player_x, 1) << "one where the player starts";
  for (std::size_t i = 1; i < checkpoints.size(); ++i)
    EXPECT_LT(checkpoints[i] - checkpoints[i - 1], goal_x / 2) << "after " << checkpoints[i - 1];

  // A saw turns only at markers, so each has one on both sides of its track
  // (a saw without one flies off through the ground), and none starts
  // inside one (it would turn on the spot forever). A lifting platform
  // needs its markers too: nothing else stops it above or below.
  for (const PlacedObject& o : layout.objects) {
    const std::string where = o.type + " at " + std::to_string(o.x) + ", " + std::to_string(o.y);
    if (o.type == "MovingSawH") {
      EXPECT_TRUE(marker_ahead(layout, o.x, o.y, -8, 0)) << where << " has no marker on its left";
      EXPECT_TRUE(marker_ahead(layout, o.x, o.y, 8, 0)) << where << " has no marker on its right";
    }
    if (o.type == "MovingSawV") {
      EXPECT_TRUE(marker_ahead(layout, o.x, o.y, 0, -8)) << where << " has no marker above";
      EXPECT_TRUE(marker_ahead(layout, o.x, o.y, 0, 8)) << where << " has no marker below";
    }
    if (o.type == "MovingSawH" || o.type == "MovingSawV") {
      for (double dx : {-48.0, 47.0})
        for (double dy : {-48.0, 47.0})
          EXPECT_FALSE(marker_at(layout, o.x + dx, o.y + dy)) << where << " starts on a marker";
    }
    if (o.type == "MovingPlatformV") {
      EXPECT_TRUE(marker_ahead(layout, o.x + 8, o.y, 0, -8)) << where << " has no marker above";
      EXPECT_TRUE(marker_ahead(layout, o.x + 8, o.y, 0, 8)) << where << " has no marker below";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(World4, ValleyLevelLayout, ::testing::ValuesIn(valley_levels()), valley_name);

class ValleyLevelBuild : public ::testing::TestWithParam<ValleyCase> {};

// Built as the game builds it, before the first frame: the controllers come,
// the player and every walker stand on the ground and none is inside it, and
// every enemy is one of the valley's own.
TEST_P(ValleyLevelBuild, StartsWithEveryoneOnTheGround) {
  const ValleyCase& c = GetParam();
  LevelWorld world;
  world.game().set_room_file(c.room, valley_room_file(c.room));
  ASSERT_TRUE(world.game().start_room(c.room));
  EXPECT_TRUE(world.game().errors().empty());
  Room& room = world.room();
  ASSERT_NE(world.player(), nullptr);
  EXPECT_EQ(world.player()->grounded, 1) << "the player starts on the ground";
  int walkers = 0;
  for (Instance* e : room.all(Kind::Enemy)) {
    ++walkers;
    const std::string where = std::string(e->type_name()) + " at " + std::to_string(e->x);
    EXPECT_TRUE(valley_enemies().count(e->type_name())) << where << " does not live in the valley";
    EXPECT_EQ(read_field(*e, "grounded").value_or(0), 1) << where;
    // A pterosaur flies at its placed height only with air below it: ground
    // just beneath sets it climbing out of the player's way for good.
    if (std::string(e->type_name()) == "Pterosaur")
      EXPECT_FALSE(room.overlaps(*e, Kind::Solid, 0, 40)) << where << " is too low";
    EXPECT_FALSE(room.overlaps(*e, Kind::Solid)) << where << " is inside the ground";
  }
  EXPECT_GE(walkers, 8);
  world.frames(2);
  EXPECT_EQ(world.all("LevelControl").size(), 1u);
  EXPECT_EQ(world.all("FrameSkipGovernor").size(), 1u);
  EXPECT_TRUE(world.game().errors().empty());
}

INSTANTIATE_TEST_SUITE_P(World4, ValleyLevelBuild, ::testing::ValuesIn(valley_levels()), valley_name);

class ValleyLevelReplay : public ::testing::TestWithParam<ValleyCase> {};

TEST_P(ValleyLevelReplay, RecordedSessionReachesTheGoalAlive) {
  expect_replay_reaches_goal(GetParam().room, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(World4, ValleyLevelReplay, ::testing::ValuesIn(valley_levels()), valley_name);

}  // namespace
}  // namespace hopland::test
