// Level1 in a classic run, played by the game's own headless runner on a
// phone: its recorded session reaches the goal, and a tap on the pause icon
// and the P key while the level fades out open no pause menu; the world's
// score carried into Level2 is this level's once, as in a run left alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/scratch_dir.hpp"
#include "support/test_paths.hpp"

namespace hopland {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const char* const kClassicSave =
    "[save1]\neasy=0\nclassic=1\nlives=2\nclassic level=1\nworld 1 score=0\nworld 1 coins=0\n";

struct LevelRun {
  std::vector<json> frames;  // one dump a frame
  std::map<std::string, double> save;
};

// Runs Level1 from the classic save with the recorded session and `extra`
// input lines, dumping `type` every frame.
LevelRun run_level1(const std::string& extra, const std::string& type, long frames) {
  const fs::path dir = test::fresh_temp_dir("hopland-level1-classic-" + type + "-");
  fs::remove_all(dir);
  fs::create_directories(dir / "save");
  std::ofstream(dir / "save" / "gamedata.ini") << kClassicSave;
  std::ifstream replay(test::fixture("levels/replays/Level1.txt"));
  std::stringstream script;
  script << replay.rdbuf() << extra;
  std::ofstream(dir / "input.txt") << script.str();
  const std::string cmd = "'" + test::game_exe().string() +
                          "' --headless --room Level1 --os android --display 2400x1080 --frames " +
                          std::to_string(frames) + " --save-dir '" + (dir / "save").string() +
                          "' --input '" + (dir / "input.txt").string() + "' --dump '" +
                          (dir / "dump.jsonl").string() + "' --dump-every 1 --dump-only " + type;
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  LevelRun run;
  std::ifstream dump(dir / "dump.jsonl");
  std::string line;
  while (std::getline(dump, line))
    if (!line.empty()) run.frames.push_back(json::parse(line));
  std::ifstream ini(dir / "save" / "gamedata.ini");
  while (std::getline(ini, line)) {
    const auto eq = line.find('=');
    if (eq != std::string::npos) run.save[line.substr(0, eq)] = std::stod(line.substr(eq + 1));
  }
  fs::remove_all(dir);
  return run;
}

const json* first_of(const json& frame, const std::string& type) {
  for (const auto& i : frame["instances"])
    if (i["type"] == type) return &i;
  return nullptr;
}

TEST(Level1ClassicEnd, PausingWhileTheLevelFadesOutOpensNoMenuAndCountsTheLevelOnce) {
  constexpr long kFrames = 2100;  // the goal, its 90 frames, the fade and Level2's start
  const LevelRun plain = run_level1("", "Goal", kFrames);
  long touched = -1;
  for (const json& f : plain.frames) {
    const json* goal = first_of(f, "Goal");
    if (goal && (*goal)["fields"]["activated"] == 1) {
      touched = f["frame"];
      break;
    }
  }
  ASSERT_GT(touched, 0) << "the recorded session reaches the goal";
  ASSERT_EQ(plain.frames.back()["room"], "Level2");
  const double carried = plain.save.at("world 1 score");
  EXPECT_GT(carried, 0);
  EXPECT_EQ(plain.save.at("classic level"), 2);

  const LevelRun start = run_level1("", "Pause", 5);
  ASSERT_FALSE(start.frames.empty());
  const json* icon = first_of(start.frames.back(), "Pause");
  ASSERT_NE(icon, nullptr);
  const double sx = (*icon)["fields"]["sx"], sy = (*icon)["fields"]["sy"];

  std::stringstream presses;
  presses << touched + 40 << " pointer " << sx << " " << sy << " down 5\n"
          << touched + 41 << " pointer " << sx << " " << sy << " up 5\n"
          << touched + 95 << " key p down\n"
          << touched + 96 << " key p up\n"
          << touched + 97 << " pointer " << sx << " " << sy << " down 6\n"
          << touched + 98 << " pointer " << sx << " " << sy << " up 6\n";
  const LevelRun paused = run_level1(presses.str(), "PauseMenu", kFrames);
  ASSERT_EQ(paused.frames.size(), plain.frames.size());
  for (const json& f : paused.frames) {
    ASSERT_EQ(first_of(f, "PauseMenu"), nullptr) << "frame " << f["frame"];
    ASSERT_EQ(f["game_state"]["pausa"], 0) << "frame " << f["frame"];
  }
  EXPECT_EQ(paused.frames.back()["room"], "Level2");
  EXPECT_EQ(paused.save.at("world 1 score"), carried);
  EXPECT_EQ(paused.save.at("classic level"), 2);
}

}  // namespace
}  // namespace hopland
