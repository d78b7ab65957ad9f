#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.hpp"

namespace hopland {

// One frame of an animation: a rectangle of pixels in one atlas image.
struct SpriteFrame {
  int atlas = 0;  // index into SpriteBank::atlas_files
  int x = 0, y = 0, w = 0, h = 0;
};

// A named animation ("snail_walk", "coin"): frames of equal size, an origin
// (the point drawn at the instance's position) and a collision box, both in
// art pixels from the frame's top-left corner.
struct Sprite {
  std::string name;
  int width = 0, height = 0;
  double origin_x = 0, origin_y = 0;
  Box box;  // collision box in art pixels, relative to the frame's top-left
  std::vector<SpriteFrame> frames;
};

using SpriteId = int;
inline constexpr SpriteId kNoSprite = -1;

// Every sprite the game knows, loaded once at start-up from the compiled atlases.
class SpriteBank {
 public:
  SpriteId add(Sprite sprite);
  [[nodiscard]] std::optional<SpriteId> find(const std::string& name) const;
  // Like find, but an unknown name gives kNoSprite (drawn as nothing).
  [[nodiscard]] SpriteId id(const std::string& name) const;
  [[nodiscard]] const Sprite& get(SpriteId id) const { return sprites_.at(id); }
  [[nodiscard]] int size() const { return static_cast<int>(sprites_.size()); }

  std::vector<std::string> atlas_files;  // absolute paths of the atlas PNGs

 private:
  std::vector<Sprite> sprites_;
  std::map<std::string, SpriteId> by_name_;
};

}  // namespace hopland
