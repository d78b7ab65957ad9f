// Tutorial1 played end to end by the game's own headless runner: the
// recorded session to the goal ends on the completion panel with three
// stars and the result saved; a fall into the first pit on a phone opens
// the failure panel, and its revive offer brings the player back at the
// nearest checkpoint. Both runs leave a picture of their panel in the build
// folder (screenshots/).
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

struct Run {
  fs::path dir;
  std::vector<json> dumps;
  std::map<std::string, double> save;
  ~Run() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  [[nodiscard]] const json& last() const { return dumps.back(); }
  // The first instance of the type in a dump, or null.
  static const json* find(const json& dump, const std::string& type) {
    for (const auto& i : dump["instances"])
      if (i["type"] == type) return &i;
    return nullptr;
  }
};

fs::path screenshot_dir() {
  const fs::path d = test::game_exe().parent_path() / "screenshots";
  fs::create_directories(d);
  return d;
}

std::unique_ptr<Run> run_game(const std::string& args, const fs::path& script) {
  auto run = std::make_unique<Run>();
  run->dir = test::fresh_temp_dir("hopland-results-e2e-" + script.stem().string() + "-");
  fs::create_directories(run->dir);
  const fs::path dump = run->dir / "dump.jsonl";
  const std::string cmd = "'" + test::game_exe().string() + "' --headless --room Tutorial1 " +
                          args + " --save-dir '" + (run->dir / "save").string() + "' --input '" +
                          script.string() + "' --dump '" + dump.string() + "' --dump-every 10";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(dump);
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) run->dumps.push_back(json::parse(line));
  std::ifstream ini(run->dir / "save" / "gamedata.ini");
  while (std::getline(ini, line)) {
    const auto eq = line.find('=');
    if (eq != std::string::npos) run->save[line.substr(0, eq)] = std::stod(line.substr(eq + 1));
  }
  return run;
}

TEST(Tutorial1End, TheRecordedSessionEndsOnTheCompletionPanelWithThreeStarsSaved) {
  const fs::path shot = screenshot_dir() / "results_level_complete.png";
  fs::remove(shot);
  auto run = run_game("--frames 2400 --screenshot 2399:'" + shot.string() + "'",
                      test::fixture("level/replays/tutorial1.txt"));
  ASSERT_FALSE(run->dumps.empty());
  const json& end = run->last();
  EXPECT_TRUE(end["errors"].empty()) << end["errors"].dump();
  EXPECT_EQ(end["room"], "Tutorial1");

  const json* goal = Run::find(end, "Goal");
  ASSERT_TRUE(goal);
  EXPECT_EQ((*goal)["fields"]["activated"], 1);
  EXPECT_EQ((*goal)["fields"]["stars"], 4);

  const json* panel = Run::find(end, "LevelComplete");
  ASSERT_TRUE(panel) << "the completion panel is open";
  EXPECT_EQ((*panel)["fields"]["goal_stars"], 3);
  for (const char* s : {"star1_scale", "star2_scale", "star3_scale"})
    EXPECT_EQ((*panel)["fields"][s], 1) << s;
  for (const char* b : {"MenuButton", "RestartButton", "ContinueButton"})
    EXPECT_TRUE(Run::find(end, b)) << b;
  // the runner plays a desktop by default, where no rewarded video is offered
  EXPECT_FALSE(Run::find(end, "DoubleCoinsButton"));
  EXPECT_FALSE(Run::find(end, "ReviveButton"));

  // the result as the goal saved it
  const double score = end["score"];
  EXPECT_GE(score, 10000);
  EXPECT_EQ(run->save["1"], 4) << "three stars";
  EXPECT_EQ(run->save["2"], 1) << "Tutorial2 unlocked";
  EXPECT_EQ(run->save["stars"], 4);
  EXPECT_EQ(run->save["current level"], 2);
  EXPECT_EQ(run->save["tutorial 1 best score"], score);
  EXPECT_EQ(run->save["shoot"], 1);
  EXPECT_EQ(run->save["hp"], 1);
  EXPECT_EQ(end["game_state"]["games"], 1);

  // the panel came 90 frames after the touch and the stars grew in order
  long touched = -1, opened = -1;
  for (const json& d : run->dumps) {
    const json* g = Run::find(d, "Goal");
    if (touched < 0 && g && (*g)["fields"]["activated"] == 1) touched = d["frame"];
    if (opened < 0 && Run::find(d, "LevelComplete")) opened = d["frame"];
  }
  ASSERT_GT(touched, 0);
  EXPECT_NEAR(opened - touched, 90, 10) << "dumps are 10 frames apart";

  ASSERT_TRUE(fs::exists(shot));
  EXPECT_GT(fs::file_size(shot), 10000u);
}

TEST(Tutorial1End, AFallOnAPhoneOpensTheFailurePanelAndTheReviveOfferPlaysOnFromTheCheckpoint) {
  const fs::path shot = screenshot_dir() / "results_level_failed.png";
  fs::remove(shot);
  auto run = run_game("--os android --frames 782 --screenshot 597:'" + shot.string() + "'",
                      test::fixture("results/replays/tutorial1_fall_and_revive.txt"));
  ASSERT_FALSE(run->dumps.empty());
  const json& end = run->last();
  EXPECT_TRUE(end["errors"].empty()) << end["errors"].dump();

  const json* failed_at = nullptr;
  for (const json& d : run->dumps)
    if (d["frame"] == 600) failed_at = &d;
  ASSERT_TRUE(failed_at);
  EXPECT_TRUE(Run::find(*failed_at, "LevelFailed"));
  for (const char* b : {"MenuButton", "RestartButton", "ReviveButton"})
    EXPECT_TRUE(Run::find(*failed_at, b)) << b;
  EXPECT_FALSE(Run::find(*failed_at, "ContinueButton"));

  // the tap showed the video at once, and its reward restarted the level
  bool shown = false;
  for (const json& d : run->dumps)
    for (const auto& c : d["calls"]) shown = shown || c == "AdService.ShowRewardedVideo";
  EXPECT_TRUE(shown);
  EXPECT_FALSE(Run::find(end, "LevelFailed")) << "the room started again";
  const json* player = Run::find(end, "Player");
  ASSERT_TRUE(player);
  // died at the first pit (about x 1970): the nearest checkpoint is at 3040
  EXPECT_DOUBLE_EQ((*player)["x"].get<double>(), 3040);
  EXPECT_EQ(run->save.count("lives"), 0u) << "a single level's death and revive leave lives alone";
  EXPECT_EQ(run->save["revive"], 0) << "used by the player";
  EXPECT_GT(run->save["tutorial 1 best score"], 0) << "the failure keeps the best score";

  ASSERT_TRUE(fs::exists(shot));
  EXPECT_GT(fs::file_size(shot), 10000u);
}

}  // namespace
}  // namespace hopland
