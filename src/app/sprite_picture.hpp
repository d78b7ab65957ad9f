#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/sprite.hpp"

namespace hopland {

// A small RGBA picture painted from an object's sprite draws, as the game
// would show them, for tools outside the game (Tiled's object tileset).
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // straight alpha, row by row
};

// The room-unit box the sprite draws cover around (0, 0).
struct DrawBounds {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool empty = true;
};
DrawBounds bounds_of(const std::vector<DrawSpriteCmd>& draws, const SpriteBank& bank);

// Paints sprite draws from the compiled atlas pages, one room unit to a
// pixel, with the point (0, 0) of the room at pixel (origin_x, origin_y).
// Pages are read once and kept; a page that cannot be read is a fault.
class SpritePainter {
 public:
  explicit SpritePainter(const SpriteBank& bank) : bank_(&bank) {}
  Picture paint(const std::vector<DrawSpriteCmd>& draws, int width, int height, double origin_x,
                double origin_y);
  [[nodiscard]] const std::vector<std::string>& errors() const { return errors_; }

 private:
  struct Page {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
  };
  const Page* page(int atlas);
  void paint_one(const DrawSpriteCmd& d, Picture& out, double origin_x, double origin_y);

  const SpriteBank* bank_;
  std::map<int, Page> pages_;
  std::vector<std::string> errors_;
};

// Writes the picture as a PNG, leaving a file that already holds the same
// bytes untouched; false, with the reason in *error, when it cannot.
bool write_png_if_changed(const Picture& picture, const std::filesystem::path& file,
                          std::string* error);

}  // namespace hopland
