#pragma once
// The check every laid-out level shares: its recorded session, run by the
// game's own headless runner on the desktop's view and on a phone's, ends at
// the goal with the player alive.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_dir.hpp"
#include "support/test_paths.hpp"

namespace hopland::test {

// The last frame a headless run dumped; an empty object when it dumped none.
inline nlohmann::json last_dump(const std::filesystem::path& dump) {
  std::ifstream in(dump);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  return last.empty() ? nlohmann::json::object() : nlohmann::json::parse(last);
}

// The display a session is played on: the desktop's window, or a phone held
// sideways, where the view is the phone's closer one and a finger's place is
// in that view's screen units.
struct SessionDisplay {
  const char* name;
  const char* args;           // the runner's options for it
  double screen_w, screen_h;  // the screen layer, which pointer lines are in
};
inline constexpr SessionDisplay kDesktop{"desktop", "", 1280, 720};
inline constexpr SessionDisplay kPhone{"phone", " --os android --display 2400x1080", 640, 288};

// The session as it is played on the display: its pointer lines, written
// for the desktop's screen, moved to the same place on the display's (a
// tap in the middle of the screen stays in the middle).
inline std::filesystem::path session_for(const std::filesystem::path& session,
                                         const SessionDisplay& display,
                                         const std::filesystem::path& dir) {
  if (display.screen_w == kDesktop.screen_w) return session;
  std::ifstream in(session);
  const auto out_path = dir / "session.txt";
  std::ofstream out(out_path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string frame, what;
    double x = 0, y = 0;
    if (words >> frame >> what && what == "pointer" && words >> x >> y) {
      std::string rest;
      std::getline(words, rest);
      out << frame << " pointer " << x * display.screen_w / kDesktop.screen_w << ' '
          << y * display.screen_h / kDesktop.screen_h << rest << '\n';
    } else {
      out << line << '\n';
    }
  }
  return out_path;
}

// Plays a recorded session of the room from a fresh save and returns every
// dumped frame: the last only unless `every_frame`, and in it only the
// instances of the types `only` lists (all when it is empty).
inline std::vector<nlohmann::json> play_session_frames(const std::string& room,
                                                       const std::filesystem::path& session,
                                                       long frames, const SessionDisplay& display,
                                                       bool every_frame = false,
                                                       const std::string& only = "") {
  const auto dir = fresh_temp_dir("hopland-levels-" + room + "-");
  const auto dump = dir / "frames.json";
  const std::string cmd =
      "'" + game_exe().string() + "' --headless --room " + room + " --frames " +
      std::to_string(frames) + display.args + " --save-dir '" + (dir / "save").string() +
      "' --input '" + session_for(session, display, dir).string() + "' --dump '" + dump.string() +
      "'" + (every_frame ? " --dump-every 1" : "") + (only.empty() ? "" : " --dump-only " + only);
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::vector<nlohmann::json> out;
  std::ifstream in(dump);
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) out.push_back(nlohmann::json::parse(line));
  if (out.empty()) out.push_back(nlohmann::json::object());
  std::filesystem::remove_all(dir);
  return out;
}

inline nlohmann::json play_session(const std::string& room, const std::filesystem::path& session,
                                   long frames, const SessionDisplay& display) {
  return play_session_frames(room, session, frames, display).back();
}

inline void expect_ends_alive_at_the_goal(const nlohmann::json& end, const std::string& room) {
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

inline void expect_replay_reaches_goal(const std::string& room, long frames,
                                       const SessionDisplay& display = kDesktop) {
  SCOPED_TRACE(display.name);
  expect_ends_alive_at_the_goal(
      play_session(room, fixture("levels/replays/" + room + ".txt"), frames, display), room);
}

}  // namespace hopland::test
