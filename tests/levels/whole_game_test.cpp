// The whole game from a fresh save, played the way a player plays it, in
// the game's own headless runner: classic mode from World1MenuRoom's GO
// through every finished world in order (each level through its real goal
// into the next level or the next world's menu, whose GO starts the next
// world), and single-level mode through the level select, tile by tile.
// The steps are tests/levels/runs/<mode>.txt (tools/rooms/play_run.py
// writes them); one save folder is carried from step to step, as the game
// carries its save from room to room.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "levels/level_table.hpp"
#include "levels/replay_check.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_paths.hpp"

namespace hopland::test {
namespace {

namespace fs = std::filesystem;

struct Step {
  std::string room;
  long frames = 0;
  std::string session;  // a path under tests/, or "tap:X,Y"
  std::string next;     // the room it ends in; "=" for a level's completion panel
};

std::vector<Step> read_run(const std::string& mode) {
  std::ifstream in(fixture("levels/runs/" + mode + ".txt"));
  std::vector<Step> steps;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Step s;
    fields >> s.room >> s.frames >> s.session >> s.next;
    steps.push_back(s);
  }
  return steps;
}

std::map<std::string, double> read_save(const fs::path& save) {
  std::map<std::string, double> out;
  std::ifstream in(save / "gamedata.ini");
  for (std::string line; std::getline(in, line);)
    if (const auto eq = line.find('='); eq != std::string::npos)
      out[line.substr(0, eq)] = std::stod(line.substr(eq + 1));
  return out;
}

double key(const std::map<std::string, double>& save, const std::string& k, double fallback = 0) {
  auto it = save.find(k);
  return it == save.end() ? fallback : it->second;
}

// The worlds whose five levels are all in the table of levels, in order.
std::vector<int> finished_worlds() {
  std::map<int, int> levels;
  for (const LevelRow& row : level_rows()) ++levels[row.world];
  std::vector<int> out;
  for (int w = 1; w <= 6 && levels[w] == 5; ++w) out.push_back(w);
  return out;
}

class WholeGame : public ::testing::Test {
 protected:
  fs::path dir = fresh_temp_dir("hopland-whole-");
  fs::path save = dir / "save";
  void SetUp() override { fs::create_directories(save); }
  void TearDown() override { fs::remove_all(dir); }

  // Plays one step on the carried save; the last frame's dump.
  nlohmann::json play(const Step& s) {
    fs::path script = fixture(s.session);
    if (s.session.rfind("tap:", 0) == 0) {
      const std::string xy = s.session.substr(4);
      const std::string x = xy.substr(0, xy.find(',')), y = xy.substr(xy.find(',') + 1);
      script = dir / "tap.txt";
      std::ofstream(script) << "10 pointer " << x << ' ' << y << " down 1\n12 pointer " << x << ' '
                            << y << " up 1\n";
    }
    const fs::path dump = dir / "end.json";
    const std::string cmd = "'" + game_exe().string() + "' --headless --room " + s.room +
                            " --frames " + std::to_string(s.frames) + " --save-dir '" +
                            save.string() + "' --input '" + script.string() + "' --dump '" +
                            dump.string() + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return last_dump(dump);
  }

  static bool holds(const nlohmann::json& end, const char* type) {
    for (const auto& i : end["instances"])
      if (i["type"] == type) return true;
    return false;
  }

  // Plays every step: each ends where it must, without an error, and no
  // level costs a life on the way.
  void play_run(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      const double lives = key(read_save(save), "lives", 2);
      const nlohmann::json end = play(s);
      const std::string where = s.room + " (" + s.session + ")";
      ASSERT_TRUE(end.contains("room")) << where;
      EXPECT_TRUE(end["errors"].empty()) << where << ": " << end["errors"].dump();
      if (s.next == "=") {
        ASSERT_EQ(end["room"], s.room) << where;
        ASSERT_TRUE(holds(end, "LevelComplete")) << where << " ends on its completion panel";
      } else {
        ASSERT_EQ(end["room"], s.next) << where;
      }
      EXPECT_GE(key(read_save(save), "lives", 2), std::min(lives, 2.0)) << where << " lost a life";
    }
  }
};

TEST_F(WholeGame, ClassicModeFromWorld1MenuThroughEveryWorld) {
  const std::vector<Step> steps = read_run("classic");
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front().room, "World1MenuRoom");
  // The run covers every world that is finished, in order.
  const std::vector<int> worlds = finished_worlds();
  std::vector<std::string> rooms, expected;
  for (const Step& s : steps) rooms.push_back(s.room);
  for (int w : worlds) {
    expected.push_back("World" + std::to_string(w) + "MenuRoom");
    for (int k = 5 * w - 4; k <= 5 * w; ++k) expected.push_back("Level" + std::to_string(k));
  }
  ASSERT_EQ(rooms, expected) << "tools/rooms/play_run.py classic writes the run anew";

  play_run(steps);
  const auto end = read_save(save);
  for (int w : worlds) {
    const std::string n = std::to_string(w);
    EXPECT_EQ(key(end, "world " + n + " completed"), 1) << "world " << n;
    EXPECT_GT(key(end, "world " + n + " highscore"), 0) << "world " << n;
    EXPECT_EQ(key(end, "world " + n + " score"), 0) << "the run's score is put away";
  }
  EXPECT_EQ(key(end, "classic"), 0) << "no run left to resume";
  EXPECT_EQ(key(end, "last world"), worlds.size() == 6 ? 6 : worlds.size() + 1);
  EXPECT_EQ(steps.back().next, worlds.size() == 6
                                   ? "MenuRoom"
                                   : "World" + std::to_string(worlds.size() + 1) + "MenuRoom");
}

TEST_F(WholeGame, SingleLevelModeThroughTheLevelSelectTileByTile) {
  const std::vector<Step> steps = read_run("single");
  std::vector<std::string> levels, expected;
  for (const Step& s : steps)
    if (s.room != "LevelSelectRoom") levels.push_back(s.room);
  for (int t = 1; t <= 5; ++t) expected.push_back("Tutorial" + std::to_string(t));
  for (int w : finished_worlds())
    for (int k = 5 * w - 4; k <= 5 * w; ++k) expected.push_back("Level" + std::to_string(k));
  ASSERT_EQ(levels, expected) << "tools/rooms/play_run.py single writes the run anew";
  for (std::size_t i = 0; i < steps.size(); i += 2) {
    EXPECT_EQ(steps[i].room, "LevelSelectRoom") << "each level from its tile";
  }

  play_run(steps);
  const auto end = read_save(save);
  const int played = static_cast<int>(expected.size());
  for (int n = 1; n <= played; ++n)
    EXPECT_GE(key(end, std::to_string(n)), 2) << "level number " << n << " finished";
  EXPECT_EQ(key(end, std::to_string(played + 1)), 1) << "the next one unlocked";
  EXPECT_EQ(key(end, "36"), played == 35 ? 1 : 0);
  EXPECT_EQ(key(end, "current level"), played + 1);
}

}  // namespace
}  // namespace hopland::test
