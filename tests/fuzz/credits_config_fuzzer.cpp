// credits.json: any text is the six attributions or one CreditsError.
#include <cstdint>
#include <string>

#include "frontend/credits_config.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const hopland::CreditsConfig c = hopland::parse_credits_config(text, "credits.json");
    if (c.attributions.size() != 6) __builtin_trap();
  } catch (const hopland::CreditsError&) {
  }
  return 0;
}
