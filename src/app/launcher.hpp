#pragma once

namespace hopland {

// Parses the command line and runs the game in a window or headless.
int launch(int argc, char** argv);

}  // namespace hopland
