#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sprite.hpp"

namespace hopland {

// The atlas pages as textures, loaded when a frame first draws from them and
// let go when no frame has drawn from them for a while, so a room holds only
// the art it shows. A page whose pieces are all drawn at half their art size
// or less (the characters, outfits and enemies, drawn at half scale on a
// 1280-pixel screen) is kept at half size: a quarter of the memory, and each
// frame copies it without scaling. A draw that needs more resolution loads
// the page again at full size.
class SdlAtlasPages {
 public:
  struct Page {
    SDL_Texture* texture = nullptr;
    double scale = 1;  // page pixels per art pixel: 1, or 0.5
    int w = 0, h = 0;  // the page's size in its own pixels
    // The rectangle of an art-pixel rectangle of the sheet in this page.
    [[nodiscard]] SDL_Rect rect(const SpriteFrame& f) const;
  };

  // Streaming textures, when pieces are read back to prepare copies.
  SdlAtlasPages(SDL_Renderer* renderer, const SpriteBank& bank, std::uint32_t format,
                bool streaming);

  // The page for a draw at `scale` output pixels per art pixel; null when it
  // cannot be loaded (reported once).
  const Page* get(int index, double scale);
  // Loads, several at once, the pages a frame is about to draw from.
  // `room_scale` and `screen_scale` are output pixels per unit of each layer.
  void preload(const Frame& frame, double room_scale, double screen_scale);
  // Ends a frame: pages not drawn from for a while are let go.
  void end_frame();
  void clear();
  // Pages loaded since the start: a frame that loaded some was slow for it.
  [[nodiscard]] long loads() const { return loads_; }

 private:
  struct Slot {
    TexturePtr texture;
    Page page;
    bool failed = false;
    long last_frame = 0;
  };
  static double scale_for(double draw_scale) { return draw_scale <= 0.5 + 1e-9 ? 0.5 : 1.0; }
  [[nodiscard]] bool needs_load(int index, double scale) const;
  void install(int index, SurfacePtr image, double scale);
  void note_wanted(std::vector<double>& wanted, const DrawSpriteCmd& cmd, double layer_scale) const;

  SDL_Renderer* renderer_;
  const SpriteBank* bank_;
  std::uint32_t format_;
  bool streaming_;
  std::vector<Slot> slots_;
  long frame_ = 0;
  long loads_ = 0;
};

}  // namespace hopland
