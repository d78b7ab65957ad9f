#pragma once
#include <filesystem>
#include <string>

#include "platform/canvas.hpp"
#include "platform/sprite.hpp"

namespace hopland {

// Renders a frame offscreen with the real renderer into a PNG.
bool save_screenshot_png(const Frame& frame, const SpriteBank& bank,
                         const std::filesystem::path& data_dir, const std::filesystem::path& png,
                         std::string* error);

}  // namespace hopland
