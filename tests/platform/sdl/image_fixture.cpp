/*
 * Backs the tests' pictures and scratch folders: pixels go into one flat RGBA buffer, row after
 * row, stb writes that buffer out as a PNG or loads one into a new Image, and a TempDir's folder
 * lasts as long as the object.
 */
#include "platform/sdl/image_fixture.hpp"

#include <unistd.h>

#include "support/scratch_dir.hpp"

// The implementations stay private to this file so that no other test or
// tool that compiles stb clashes with them.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace hopland::test {

void Image::set(int x, int y, Color c, std::uint8_t a) {
  // Pixels outside are dropped, so fill may hang over the edges.
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  auto* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = a;
}

void Image::fill(int x0, int y0, int x1, int y1, Color c, std::uint8_t a) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) set(x, y, c, a);
}

Color Image::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= w || y >= h) return Color{0, 0, 0};
  const auto* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
  return Color{p[0], p[1], p[2]};
}

std::uint8_t Image::alpha_at(int x, int y) const {
  if (x < 0 || y < 0 || x >= w || y >= h) return 0;
  return rgba[(static_cast<size_t>(y) * w + x) * 4 + 3];
}

bool write_png(const std::filesystem::path& file, const Image& image) {
  return stbi_write_png(file.string().c_str(), image.w, image.h, 4, image.rgba.data(),
                        image.w * 4) != 0;
}

Image read_png(const std::filesystem::path& file) {
  int w = 0, h = 0, channels = 0;
  // Asking for 4 channels gives a file without alpha an opacity of 255, and makes the size copied
  // below w * h * 4.
  stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
  if (!data) return {};
  Image image(w, h);
  std::copy(data, data + static_cast<size_t>(w) * h * 4, image.rgba.begin());
  stbi_image_free(data);
  return image;
}

TempDir::TempDir(const std::string& name) : path_(fresh_temp_dir("hopland_" + name + "_")) {}

TempDir::~TempDir() {
  // With an error code remove_all reports failure instead of throwing, which a destructor must not
  // do.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace hopland::test
