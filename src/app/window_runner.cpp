#include "app/window_runner.hpp"

#include <iostream>

namespace hopland {

int run_windowed(const CommandLine& cl, const char* argv0) {
  // the window backend plugs in here
  std::cerr << "hopland: the window is not built yet; use --headless\n";
  return 1;
}

}  // namespace hopland
