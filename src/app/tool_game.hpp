#pragma once
#include <filesystem>
#include <memory>

#include "app/command_line.hpp"
#include "app/headless_audio.hpp"
#include "app/temp_dir.hpp"
#include "platform/clock.hpp"
#include "platform/dialogs.hpp"
#include "platform/game.hpp"

namespace hopland {

// The game as the designer's tools build it: headless, silent, with a save
// folder of its own that goes when the tool ends, and the services of the
// command line's platform.
class ToolGame {
 public:
  ToolGame(const CommandLine& cl, const std::filesystem::path& data_dir);
  [[nodiscard]] Game& game() { return *game_; }

 private:
  TempDir temp_;
  HeadlessAudio audio_;
  ManualClock clock_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<Game> game_;
};

}  // namespace hopland
