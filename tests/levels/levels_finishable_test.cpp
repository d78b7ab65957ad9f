// Every laid-out level (tests/levels/level_table.hpp): its layout is a
// finished level of its world, it builds with everyone standing where they
// can stay and every sliding pickup within the player's reach, and it can be
// finished: the play session in tests/levels/replays/<Room>.txt takes the
// player from the start to the goal in the game's own headless runner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "level/laser_switch.hpp"
#include "level/level_rules.hpp"
#include "level/level_world.hpp"
#include "levels/level_table.hpp"
#include "levels/replay_check.hpp"
#include "platform/kind.hpp"
#include "platform/tiled_loader.hpp"

namespace hopland::test {
namespace {

std::string name_of(const ::testing::TestParamInfo<LevelRow>& info) {
  return std::string(world_row(info.param.world).name) + "_" + info.param.room;
}

std::filesystem::path room_file(const std::string& room) {
  return source_dir().parent_path() / "data" / "rooms" / (room + ".tmj");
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

// A saw turns only at markers, so each has one on both sides of its track
// (a saw without one flies off through the ground), and none starts inside
// one (it would turn on the spot forever). A lifting platform needs its
// markers too: nothing else stops it above or below.
void expect_tracks_have_markers(const RoomLayout& layout) {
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

// Every wall of light has a switch on the way to it that reaches it, and no
// switch reaches a second one: held, a switch clears one barrier after
// another for as long as the first left lies within its reach, so a switch
// that reached the next bulkhead would open that one too.
void expect_lasers_have_switches(const RoomLayout& layout) {
  std::vector<double> lasers, switches;
  for (const PlacedObject& o : layout.objects) {
    if (o.type == "Laser") lasers.push_back(o.x);
    if (o.type == "DeactivateLaser") switches.push_back(o.x);
  }
  auto reaches = [](double s, double l) { return s < l && l - DeactivateLaser::kReach < s; };
  for (double l : lasers)
    EXPECT_TRUE(
        std::any_of(switches.begin(), switches.end(), [&](double s) { return reaches(s, l); }))
        << "no switch clears the laser at " << l;
  for (double s : switches)
    EXPECT_LE(std::count_if(lasers.begin(), lasers.end(), [&](double l) { return reaches(s, l); }),
              1)
        << "the switch at " << s << " opens more than one bulkhead";

  // A red beam that marks a deadly zone (a beam pit's grill) stays out of
  // every switch's way: a held switch clears the beams near it, ahead or,
  // while one is left behind it, anywhere in the live stretch of the room,
  // and a cleared grill would leave its zone deadly and unseen.
  constexpr double kClearingRange = 2000;
  for (const PlacedObject& beam : layout.objects) {
    if (beam.type != "LaserCrash") continue;
    const bool marks_zone =
        std::any_of(layout.objects.begin(), layout.objects.end(), [&](const PlacedObject& z) {
          return z.type == "Instadeath" && beam.x >= z.x && beam.x < z.x + z.width &&
                 beam.y >= z.y && beam.y < z.y + z.height;
        });
    if (!marks_zone) continue;
    for (double s : switches)
      EXPECT_GT(std::abs(beam.x - s), kClearingRange)
          << "the switch at " << s << " can clear the grill beam at " << beam.x;
  }
}

class LevelLayout : public ::testing::TestWithParam<LevelRow> {};

TEST_P(LevelLayout, IsAFinishedLevelOfItsWorld) {
  const LevelRow& c = GetParam();
  const WorldRow& w = world_row(c.world);
  const RoomLayout layout = load_tiled_room(room_file(c.room), c.room);
  EXPECT_FALSE(layout.properties.count("placeholder")) << "no longer a placeholder";
  EXPECT_EQ(layout.backdrop, w.backdrop);
  EXPECT_EQ(layout.view.follow, "Player");
  EXPECT_EQ(layout.view.w, 1280);
  EXPECT_EQ(layout.view.h, 720);
  EXPECT_EQ(layout.view.y, layout.height - layout.view.h) << "the view rests on the bottom";
  ASSERT_FALSE(layout.tile_layers.empty());
  for (const TileLayer& l : layout.tile_layers)
    for (const std::string& s : l.sprite_names) EXPECT_EQ(s, w.tiles);
  EXPECT_GE(layout.width, w.min_width_tiles * 64);
  EXPECT_LE(layout.width, w.max_width_tiles * 64);

  std::map<std::string, int> count;
  for (const PlacedObject& o : layout.objects) ++count[o.type];
  for (const char* t : {"Player", "LevelMusic", "Goal", "DisplayInit", "ShaderBegin",
                        "ScrollingBackdrop", "ShaderEnd"})
    EXPECT_EQ(count[t], 1) << t;
  EXPECT_EQ(count["DevRoomLink"], 0) << "a shipped level is left through its goal only";
  EXPECT_GE(count["Coin"], w.min_coins) << "coins lead the way";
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
    if (o.type == "Coin" || w.enemies.count(o.type)) last_thing = std::max(last_thing, o.x);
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

  expect_tracks_have_markers(layout);
  expect_lasers_have_switches(layout);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelLayout, ::testing::ValuesIn(level_rows()), name_of);

class LevelBuild : public ::testing::TestWithParam<LevelRow> {};

// Built as the game builds it, before the first frame: the controllers come,
// the player and every walker stand on the ground and none is inside it or
// over a pit, every flyer has the air it needs below it, every piranha waits
// in its pool below the room on a block, and every enemy is one of the
// world's own.
TEST_P(LevelBuild, StartsWithEveryoneWhereTheyCanStay) {
  const LevelRow& c = GetParam();
  const WorldRow& w = world_row(c.world);
  LevelWorld world;
  world.game().set_room_file(c.room, room_file(c.room));
  ASSERT_TRUE(world.game().start_room(c.room));
  EXPECT_TRUE(world.game().errors().empty());
  Room& room = world.room();
  ASSERT_NE(world.player(), nullptr);
  EXPECT_EQ(world.player()->grounded, 1) << "the player starts on the ground";
  const auto enemies = room.all(Kind::Enemy);
  for (Instance* e : enemies)
    EXPECT_TRUE(w.enemies.count(e->type_name()))
        << e->type_name() << " does not live in this world";
  EXPECT_GE(static_cast<int>(enemies.size()), w.min_walkers);
  // Everyone stands where they can stay and sliding pickups slide into no
  // pit before the player can catch them: the room checker's own rules.
  const RoomLayout layout = load_tiled_room(room_file(c.room), c.room);
  for (const LevelFault& f : layout_faults(layout))
    ADD_FAILURE() << "object " << f.id << " (" << f.type << "): " << f.what;
  for (const LevelFault& f : start_faults(room, layout))
    ADD_FAILURE() << "object " << f.id << " (" << f.type << "): " << f.what;
  world.frames(2);
  EXPECT_EQ(world.all("LevelControl").size(), 1u);
  EXPECT_EQ(world.all("FrameSkipGovernor").size(), 1u);
  EXPECT_TRUE(world.game().errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelBuild, ::testing::ValuesIn(level_rows()), name_of);

class LevelReplay : public ::testing::TestWithParam<LevelRow> {};

// The same session holds on a phone: the level plays the same whatever the
// display shows of it.
TEST_P(LevelReplay, RecordedSessionReachesTheGoalAliveOnEveryDisplay) {
  for (const SessionDisplay& display : {kDesktop, kPhone})
    expect_replay_reaches_goal(GetParam().room, GetParam().frames, display);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelReplay, ::testing::ValuesIn(level_rows()), name_of);

// rooms.json tells the truth: every level it calls finished is in the table
// above (so it is checked and has its session), and every level of the table
// is called finished there.
TEST(LevelCatalogue, ListsExactlyTheFinishedLevelsAsFinished) {
  std::ifstream in(source_dir().parent_path() / "data" / "rooms" / "rooms.json");
  ASSERT_TRUE(in);
  const auto doc = nlohmann::json::parse(in);
  std::set<std::string> finished, tabled;
  for (const auto& r : doc["rooms"])
    if (r["role"] == "level" && r["placeholder"] == false) finished.insert(r["name"]);
  for (const LevelRow& row : level_rows()) tabled.insert(row.room);
  tabled.insert("Tutorial1");  // checked on its own, in tests/level
  EXPECT_EQ(finished, tabled);
}

}  // namespace
}  // namespace hopland::test
