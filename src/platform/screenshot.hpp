#pragma once
#include <filesystem>
#include <string>

#include "platform/canvas.hpp"
#include "platform/sprite.hpp"

namespace hopland {

// Renders `frame` offscreen at its port size with the same renderer as the
// window, in software (no display needed), and writes it as a PNG. The same
// frame always gives the same file. Captures are not kept from one call to
// the next, so a frame that draws an earlier capture shows nothing there.
// False, with the reason in *error, when the picture cannot be made or saved.
bool save_screenshot(const Frame& frame, const SpriteBank& bank,
                     const std::filesystem::path& data_dir, const std::filesystem::path& png,
                     std::string* error);

}  // namespace hopland
