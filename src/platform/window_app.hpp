#pragma once
#include <filesystem>
#include <optional>

#include "platform/frame_source.hpp"
#include "platform/sprite.hpp"

namespace hopland {

struct WindowOptions {
  // Every input event the window feeds the game is written here as an input
  // script, with the frame it took effect in.
  std::optional<std::filesystem::path> record;
  bool fullscreen = false;
  // A gamepad mapping database in SDL's text format; used when it exists,
  // otherwise the pads SDL knows by itself work.
  std::filesystem::path mapping_file;
  int width = 1280, height = 720;  // the window's size when not full screen
};

// Runs the game in a resizable window at the room's frame rate until the
// window is closed or the game quits (0), or the window cannot open (1).
int run_window(FrameSource& game, const SpriteBank& bank, const std::filesystem::path& data_dir,
               const WindowOptions& options);

}  // namespace hopland
