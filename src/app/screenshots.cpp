#include "app/screenshots.hpp"

namespace hopland {

bool save_screenshot_png(const Frame& frame, const SpriteBank& bank,
                         const std::filesystem::path& data_dir, const std::filesystem::path& png,
                         std::string* error) {
  // the offscreen renderer plugs in here
  if (error) *error = "the offscreen renderer is not built yet";
  return false;
}

}  // namespace hopland
