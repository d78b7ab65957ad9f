#pragma once
// The check every laid-out level shares: its recorded session, run by the
// game's own headless runner, ends at the goal with the player alive.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/test_paths.hpp"
#include "support/scratch_dir.hpp"

namespace hopland::test {

// The last frame a headless run dumped; an empty object when it dumped none.
inline nlohmann::json last_dump(const std::filesystem::path& dump) {
  std::ifstream in(dump);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  return last.empty() ? nlohmann::json::object() : nlohmann::json::parse(last);
}

inline void expect_replay_reaches_goal(const std::string& room, long frames) {
  const auto dir = fresh_temp_dir("hopland-levels-" + room + "-");
  std::filesystem::create_directories(dir);
  const auto dump = dir / "end.json";
  const std::string cmd = "'" + game_exe().string() + "' --headless --room " + room +
                          " --frames " + std::to_string(frames) + " --save-dir '" +
                          (dir / "save").string() + "' --input '" +
                          fixture("levels/replays/" + room + ".txt").string() + "' --dump '" +
                          dump.string() + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  const auto end = last_dump(dump);
  std::filesystem::remove_all(dir);

  EXPECT_EQ(end["room"], room) << "still in the level (the result panel opens over it)";
  EXPECT_TRUE(end["errors"].empty());
  const nlohmann::json* player = nullptr;
  const nlohmann::json* goal = nullptr;
  for (const auto& i : end["instances"]) {
    if (i["type"] == "Player") player = &i;
    if (i["type"] == "Goal") goal = &i;
    EXPECT_NE(i["type"], "PlayerDeath") << "the player never died";
  }
  ASSERT_NE(player, nullptr) << "the player is alive at the end";
  ASSERT_NE(goal, nullptr);
  EXPECT_EQ((*goal)["fields"]["activated"], 1) << "the goal was touched";
  EXPECT_EQ((*player)["fields"]["stopcontrol"], 1) << "the goal took over the controls";
  const double px = (*player)["x"], gx = (*goal)["x"];
  EXPECT_GT(px, gx) << "at the goal's pole";
  EXPECT_LT(px, gx + 200);
}

}  // namespace hopland::test
