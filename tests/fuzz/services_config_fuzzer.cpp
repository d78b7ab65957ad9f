// services.json: any text is a configuration or one ConfigError.
#include <cstdint>
#include <string>

#include "services/services_config.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const hopland::ServicesConfig c = hopland::parse_services_config(text, "services.json");
    (void)c.test_devices_joined();
  } catch (const hopland::ConfigError&) {
  }
  return 0;
}
