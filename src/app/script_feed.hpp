#pragma once
#include <optional>
#include <vector>

#include "app/command_line.hpp"
#include "platform/dialogs.hpp"
#include "platform/game.hpp"
#include "platform/input_script.hpp"

namespace hopland {

// Plays an input script into the game frame by frame: before frame f runs,
// every event of frames up to f goes to the game's input. The headless
// runner and the window share it, so a recorded session drives either the
// same way.
class ScriptFeed {
 public:
  // Answers to questions go to `dialogs`; without them (the window, whose
  // questions are in-game panels tapped like any button) they are skipped.
  ScriptFeed(std::vector<ScriptEvent> events, ScriptedDialogs* dialogs)
      : events_(std::move(events)), dialogs_(dialogs) {}

  void feed(Game& game, long frame);
  // The frame after the script's last event: how long it runs by default.
  [[nodiscard]] long length() const { return events_.empty() ? 0 : events_.back().frame + 1; }
  [[nodiscard]] bool empty() const { return events_.empty(); }

 private:
  void feed_one(Game& game, const ScriptEvent& e);

  std::vector<ScriptEvent> events_;
  ScriptedDialogs* dialogs_;
  std::size_t next_ = 0;
  bool told_answers_skipped_ = false;
};

// The script of --input (an empty one without it); nothing, with the fault
// printed naming the file and line, when it cannot be read.
std::optional<std::vector<ScriptEvent>> load_script_of(const CommandLine& cl);

}  // namespace hopland
