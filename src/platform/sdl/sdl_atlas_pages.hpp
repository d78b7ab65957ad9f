#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/sdl/sdl_direct_blits.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sprite.hpp"

namespace hopland {

// The atlas pages as textures, loaded when a frame first draws from them and
// let go when no frame has drawn from them for a while, so a room holds only
// the art it shows. A page whose pieces are all drawn at half their art size
// or less (the characters, outfits and enemies, drawn at half scale on a
// 1280-pixel screen) is kept at half size: a quarter of the memory, and each
// frame copies it without scaling. A draw that needs more resolution loads
// the page again at full size. Pages that a frame draws only off the screen
// are decoded on a thread of their own, ready before their pieces come into
// sight; a draw that needs one still on its way waits for it.
class SdlAtlasPages {
 public:
  struct Page {
    SDL_Texture* texture = nullptr;
    double scale = 1;  // page pixels per art pixel: 1, or 0.5
    int w = 0, h = 0;  // the page's size in its own pixels
    PixelRows pixels;  // its pixels in memory, for a streaming page of a software renderer
    // The rectangle of an art-pixel rectangle of the sheet in this page.
    [[nodiscard]] SDL_Rect rect(const SpriteFrame& f) const;
  };

  // Streaming textures, when pieces are read back to prepare copies.
  SdlAtlasPages(SDL_Renderer* renderer, const SpriteBank& bank, std::uint32_t format,
                bool streaming);

  // The page for a draw at `scale` output pixels per art pixel; null when it
  // cannot be loaded (reported once).
  const Page* get(int index, double scale);
  // Output pixels per art pixel wanted from each page (0: none), by page.
  using Wanted = std::vector<double>;
  // Loads, several at once, the pages a frame is about to draw from on the
  // screen (`now`), and starts decoding on the side those it draws from only
  // off the screen (`later`).
  void preload(const Wanted& now, const Wanted& later);
  // Notes a piece a frame draws from page `atlas` at `scale`.
  void note(Wanted& wanted, int atlas, double scale) const;
  [[nodiscard]] Wanted nothing_wanted() const { return Wanted(slots_.size(), 0.0); }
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
  struct Job;
  struct Batch;  // pages decoding on the side
  static double scale_for(double draw_scale) { return draw_scale <= 0.5 + 1e-9 ? 0.5 : 1.0; }
  [[nodiscard]] bool needs_load(int index, double scale) const;
  void install(int index, SurfacePtr image, double scale);
  // The scale a load for a draw at `scale` decodes page `index` at.
  [[nodiscard]] double load_scale(int index, double scale) const;
  void decode_now(std::vector<Job>& jobs);
  void install_all(std::vector<Job>& jobs);
  // Waits for the pages decoding on the side and installs them; with
  // `only_if_done`, only when they are ready.
  void collect(bool only_if_done);

  SDL_Renderer* renderer_;
  const SpriteBank* bank_;
  std::uint32_t format_;
  bool streaming_;
  std::vector<Slot> slots_;
  std::shared_ptr<Batch> batch_;
  long frame_ = 0;
  long loads_ = 0;
};

}  // namespace hopland
