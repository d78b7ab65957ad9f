#pragma once
#include "app/command_line.hpp"

namespace hopland {

// Runs the game in a window with sound.
int run_windowed(const CommandLine& cl, const char* argv0);

}  // namespace hopland
