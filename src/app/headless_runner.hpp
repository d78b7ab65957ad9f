#pragma once
#include "app/command_line.hpp"

namespace hopland {

// Runs the game with no window and no sound device: the given room, the
// input script, N frames; writes dumps and screenshots. Returns the process
// exit code (non-zero when the room or the script cannot be read).
int run_headless(const CommandLine& cl, const char* argv0);

}  // namespace hopland
