/*
 * Forwards its call unchanged to the platform's save_screenshot, so a user of the app header need
 * not include platform/screenshot.hpp.
 */
#include "app/screenshots.hpp"

#include "platform/screenshot.hpp"

namespace hopland {

bool save_screenshot_png(const Frame& frame, const SpriteBank& bank,
                         const std::filesystem::path& data_dir, const std::filesystem::path& png,
                         std::string* error) {
  return save_screenshot(frame, bank, data_dir, png, error);
}

}  // namespace hopland
