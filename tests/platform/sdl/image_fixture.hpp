#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/geometry.hpp"

namespace hopland::test {

// An RGBA image in memory, for making atlas fixtures and reading back the
// pictures the renderer wrote.
struct Image {
  int w = 0, h = 0;
  std::vector<std::uint8_t> rgba;

  Image() = default;
  Image(int width, int height) : w(width), h(height), rgba(static_cast<size_t>(w) * h * 4, 0) {}
  void set(int x, int y, Color c, std::uint8_t a = 255);
  // Fills [x0, x1) x [y0, y1).
  void fill(int x0, int y0, int x1, int y1, Color c, std::uint8_t a = 255);
  [[nodiscard]] Color at(int x, int y) const;
  [[nodiscard]] std::uint8_t alpha_at(int x, int y) const;
};

bool write_png(const std::filesystem::path& file, const Image& image);
// An empty image (w == 0) when the file cannot be read.
Image read_png(const std::filesystem::path& file);

// A fresh, empty folder under the system's temporary folder, removed again
// when the object goes.
class TempDir {
 public:
  explicit TempDir(const std::string& name);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] std::filesystem::path operator/(const std::string& file) const {
    return path_ / file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace hopland::test
