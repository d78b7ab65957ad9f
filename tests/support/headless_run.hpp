#pragma once
// Runs the game's own headless runner on a room with an input script and
// reads back its dump, one JSON object per dumped frame.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/scratch_dir.hpp"
#include "support/test_paths.hpp"

namespace hopland::test {

// `options` are further runner flags ("--os android --display 2400x1080").
inline std::vector<nlohmann::json> run_headless(const std::string& room, long frames,
                                                const std::string& script,
                                                const std::string& options = {}) {
  const auto dir = fresh_temp_dir("hopland-run-");
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "input.txt") << script;
  const auto dump = dir / "dump.jsonl";
  const std::string cmd = "'" + game_exe().string() + "' --headless --room " + room + " --frames " +
                          std::to_string(frames) + " " + options + " --save-dir '" +
                          (dir / "save").string() + "' --input '" + (dir / "input.txt").string() +
                          "' --dump '" + dump.string() + "' --dump-every 1 > /dev/null";
  const int status = std::system(cmd.c_str());
  std::vector<nlohmann::json> out;
  std::ifstream in(dump);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(nlohmann::json::parse(line));
  std::filesystem::remove_all(dir);
  if (status != 0) throw std::runtime_error("the runner failed: " + cmd);
  return out;
}

// The first instance of the type in a dumped frame, or null.
inline const nlohmann::json* dumped(const nlohmann::json& frame, const std::string& type) {
  for (const auto& i : frame["instances"])
    if (i["type"] == type) return &i;
  return nullptr;
}

}  // namespace hopland::test
