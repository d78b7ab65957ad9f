#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/canvas.hpp"
#include "platform/sprite.hpp"

namespace hopland {

// Draws frames offscreen with the same renderer as the window, in software
// (no display needed), onto an image of the port's size. It keeps its
// textures and captures from frame to frame like the window does, so a
// capture taken in one frame can be drawn in a later one.
class OffscreenRenderer {
 public:
  OffscreenRenderer(const SpriteBank& bank, const std::filesystem::path& data_dir);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  // Draws the frame (even one the game skipped drawing); false, with the
  // reason in *error, when the picture cannot be made.
  bool render(const Frame& frame, std::string* error);
  // Writes the last picture as a PNG.
  bool save_png(const std::filesystem::path& png, std::string* error) const;
  // Lines of text rendered from glyphs so far: a steady picture adds none.
  [[nodiscard]] long text_renders() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Renders `frame` once offscreen at its port size and writes it as a PNG.
// The same frame always gives the same file. Nothing is kept from one call
// to the next, so a frame that draws an earlier capture shows nothing there.
// False, with the reason in *error, when the picture cannot be made or saved.
bool save_screenshot(const Frame& frame, const SpriteBank& bank,
                     const std::filesystem::path& data_dir, const std::filesystem::path& png,
                     std::string* error);

}  // namespace hopland
