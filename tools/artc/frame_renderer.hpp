#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frame_job.hpp"

namespace hopland::artc {

// A rendered frame: premultiplied ARGB pixels (cairo's layout), row by row.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;

  [[nodiscard]] std::uint8_t alpha(int x, int y) const { return pixels[y * width + x] >> 24; }
  [[nodiscard]] Image crop(int x, int y, int w, int h) const;
  friend bool operator==(const Image&, const Image&) = default;
};

// Renders frame jobs with librsvg into cairo image surfaces. Parsed SVG
// documents are kept, so a part shared by many frames is read once.
class FrameRenderer {
 public:
  FrameRenderer();
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Throws ArtError naming the SVG that cannot be read or drawn.
  Image render(const FrameJob& job, int width, int height);

 private:
  struct Handle;
  Handle& handle(const SvgDraw& draw);
  std::map<std::string, std::unique_ptr<Handle>> handles_;
  std::set<std::filesystem::path> size_warned_;
};

}  // namespace hopland::artc
