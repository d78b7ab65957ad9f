// Input scripts: any text is a list of events or one error naming the line;
// no event the runner would feed carries a position that is not finite.
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/input_script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    for (const hopland::ScriptEvent& e : hopland::parse_input_script(text, "fuzz.txt"))
      if (!std::isfinite(e.x) || !std::isfinite(e.y) || e.frame < 0) __builtin_trap();
  } catch (const std::runtime_error&) {
  }
  return 0;
}
