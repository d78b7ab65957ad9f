#include "platform/sdl/sdl_warnings.hpp"

#include <iostream>
#include <set>

namespace hopland {

void warn_once(const std::string& message) {
  // Only messages are kept here; nothing the game's logic reads.
  static std::set<std::string> told;
  if (told.insert(message).second) std::cerr << "hopland: " << message << '\n';
}

}  // namespace hopland
