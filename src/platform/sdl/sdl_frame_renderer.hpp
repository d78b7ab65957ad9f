#pragma once
#include <SDL.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/pixel_mask.hpp"
#include "platform/sdl/sdl_atlas_pages.hpp"
#include "platform/sdl/sdl_font_book.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/sdl_prepared_copies.hpp"
#include "platform/sdl/sdl_text_cache.hpp"
#include "platform/sprite.hpp"

namespace hopland {

// Whether `renderer` is SDL's software renderer, drawing into a picture in memory.
bool draws_in_software(SDL_Renderer* renderer);

// Turns a frame's draw list into pixels with an SDL renderer: the window's,
// or a software one on a surface for screenshots.
//
// The port is letterboxed into the output keeping its shape; the room layer
// is drawn through the view, then the screen layer over it. A capture keeps
// the port as it stands so far; drawn later at scale 1 it covers the whole
// screen layer (one view wide and tall), whatever the port's pixel size.
class SdlFrameRenderer {
 public:
  // `surface`: the picture a software renderer made for a surface draws
  // into (a window's renderer draws into the window's own).
  SdlFrameRenderer(SDL_Renderer* renderer, const SpriteBank& bank,
                   const std::filesystem::path& data_dir, SDL_Surface* surface = nullptr);
  SdlFrameRenderer(const SdlFrameRenderer&) = delete;
  SdlFrameRenderer& operator=(const SdlFrameRenderer&) = delete;

  // Draws the frame onto the renderer's output, through the full-screen
  // buffer when the frame asks for it. A frame that was not drawn shows the
  // buffered picture again when there is one. Returns whether there is a new
  // picture to present; without one the last presented picture must stay.
  // `even_if_skipped` draws a skipped frame's list all the same (screenshots).
  bool render(const Frame& frame, bool even_if_skipped = false);

  // Draws the frame onto the current render target, `out_w` x `out_h` pixels.
  void draw(const Frame& frame, int out_w, int out_h);

  // Loads an atlas page before a frame draws from it; true when it had to.
  bool warm_page(int atlas, double scale) {
    const long before = pages_.loads();
    pages_.get(atlas, scale);
    return pages_.loads() != before;
  }

  // Forgets every texture (the device was reset); they are made again on use.
  void drop_textures();
  // Forgets what the picture in memory holds (the window's was made anew):
  // the next frame draws its backdrop whole.
  void forget_picture() { kept_ = Kept{}; }
  // Off, every frame draws its backdrop whole under everything, as a
  // renderer that knows nothing of the picture must (on by default).
  void keep_picture(bool on) {
    keeping_ = on;
    forget_picture();
  }

  // Where the port of `frame` lies in an output of the given size.
  static Letterbox letterbox_of(const Frame& frame, int out_w, int out_h);

  [[nodiscard]] const SdlTextCache& text_cache() const { return text_cache_; }
  // Whether the last render had to load atlas pages first.
  [[nodiscard]] bool loaded_art() const { return loaded_art_; }
  // Frames whose backdrop was put back only where the frame before had drawn over it.
  [[nodiscard]] long backdrops_mended() const { return backdrops_mended_; }

 private:
  // Maps a layer's units to output pixels: pixel = base + (unit - origin) * scale.
  struct Layer {
    double origin_x = 0, origin_y = 0;
    double base_x = 0, base_y = 0;
    double scale_x = 1, scale_y = 1;
    double view_w = 0, view_h = 0;
    [[nodiscard]] double px(double u) const { return base_x + (u - origin_x) * scale_x; }
    [[nodiscard]] double py(double u) const { return base_y + (u - origin_y) * scale_y; }
  };

  // Where a sprite's piece lands on the output; none when nothing of it is drawn.
  struct Placed {
    const SpriteFrame* f = nullptr;
    SDL_FRect dst{};
    double ax = 1, ay = 1;  // output pixels per art pixel
    double px = 0, py = 0;  // the origin on the output
    bool flip_x = false, flip_y = false;
    std::uint8_t alpha = 255;
    bool in_sight = false;                            // some of it lies in the port
    double left = 0, top = 0, right = 0, bottom = 0;  // what it may touch, turned or not
  };
  // One of the copies of a backdrop that covers the port, where it lies.
  struct BackdropPiece {
    SdlPreparedCopies::Key key;
    SDL_Texture* atlas = nullptr;
    const SdlPreparedCopies::Copy* copy = nullptr;
    int x = 0, y = 0;
    bool operator==(const BackdropPiece& o) const { return key == o.key && x == o.x && y == o.y; }
  };
  // A backdrop over the whole port: its pieces, the index in the list after
  // the last of them, and whether the shader is on there.
  struct Cover {
    std::vector<BackdropPiece> pieces;
    std::size_t end = 0;
    bool hazed = false;
  };
  // What the picture in memory holds after the last frame: the backdrop
  // `pieces`, drawn over since only in the cells of `drawn_`.
  struct Kept {
    const std::uint8_t* pixels = nullptr;  // none: nothing is known of it
    int pitch = 0, w = 0, h = 0;
    SDL_Rect port{};
    std::vector<BackdropPiece> pieces;
  };
  [[nodiscard]] std::optional<Placed> place(const DrawSpriteCmd& cmd, const Layer& layer) const;
  // The pages a list draws from, on the screen and off it.
  void note_pages(const std::vector<DrawCmd>& list, const Layer& layer, SdlAtlasPages::Wanted& now,
                  SdlAtlasPages::Wanted& later) const;
  void draw_list(const std::vector<DrawCmd>& list, const Layer& layer, std::size_t first = 0);
  void draw_sprite(const DrawSpriteCmd& cmd, const Layer& layer);
  void draw_rect(const DrawRectCmd& cmd, const Layer& layer);
  void draw_text(const DrawTextCmd& cmd, const Layer& layer);
  void capture(int slot);
  void draw_capture(const DrawCaptureCmd& cmd, const Layer& layer);
  void clip(const ClipCmd& cmd, const Layer& layer);
  void restore_port_clip();

  // The prepared copy a piece is drawn from in software; none for a turned
  // piece or one drawn as it stands in its page.
  [[nodiscard]] std::optional<SdlPreparedCopies::Key> prepared_key(const DrawSpriteCmd& cmd,
                                                                   const Placed& p,
                                                                   const SDL_Rect& src,
                                                                   Color tint) const;
  // Whether a list's first pieces are opaque prepared copies over the whole
  // port; they are put in `cover`.
  bool opaque_cover_first(const std::vector<DrawCmd>& list, const Layer& layer, Cover& cover);
  // Draws the backdrop straight into the picture, only where the last
  // frame drew over it when it stands where it stood; false when it is not
  // drawn that way (nothing is drawn then).
  bool draw_backdrop(const Frame& frame, const Layer& room, const Layer& screen, Cover& cover);
  // Adds to covered_ what the pieces of `list` from `first` on that are
  // drawn straight from their pages cover opaque; false when the list
  // reads the picture back (a capture), which must then hold all of it.
  bool note_cover(const std::vector<DrawCmd>& list, const Layer& layer, std::size_t first,
                  bool& hazed);
  // The largest rectangle of a piece of a page that is opaque throughout,
  // in the piece's own pixels (empty when there is none worth a look).
  PixelRect opaque_part(const SdlAtlasPages::Page& page, int atlas, const SDL_Rect& src);
  // The clip a command asks for, kept inside the port.
  [[nodiscard]] SDL_Rect clip_for(const ClipCmd& cmd, const Layer& layer) const;
  // Notes that a draw may touch the output's pixels from (l, t) to (r, b).
  void touched(double l, double t, double r, double b);
  // Draws a sprite from its prepared copy; false when there is none yet.
  bool draw_prepared(const SdlPreparedCopies::Key& key, SDL_Texture* atlas, const SDL_FRect& dst,
                     Color tint, std::uint8_t alpha, bool at_once);
  SDL_Texture* buffer(int w, int h);
  // The picture in memory that pieces are copied into straight, when the
  // renderer draws in software into one SDL blends as these copies do.
  [[nodiscard]] SDL_Surface* direct_target() const;
  // Copies or blends `src_rect` of `from` to (x, y) straight; false when it
  // is not drawn that way.
  bool draw_direct(const PixelRows& from, std::uint32_t from_format, const SDL_Rect& src_rect,
                   int x, int y, bool blend, const PixelRect& opaque = {});
  // Blends a line of text tinted at its own size straight; false when it is not drawn that way.
  bool blend_tinted_text(const SdlTextCache::Line& line, const SDL_FRect& dst, Color tint);
  // The colour after the shader, when it is on.
  [[nodiscard]] Color shaded(Color c) const;
  [[nodiscard]] static Color haze(Color c);

  SDL_Renderer* renderer_;
  const SpriteBank* bank_;
  // The output's pixel layout, with alpha: atlases are kept in it, so every
  // copy onto the screen takes SDL's fastest path.
  std::uint32_t atlas_format_ = SDL_PIXELFORMAT_ARGB8888;
  std::uint32_t buffer_format_ = SDL_PIXELFORMAT_ARGB8888;  // the output's own layout
  std::optional<SdlPreparedCopies> prepared_;               // software drawing only
  SDL_Surface* surface_ = nullptr;                          // a surface's renderer draws into
  std::optional<PixelRows> direct_;                         // this frame's straight target
  std::uint32_t direct_format_ = 0;                         // and its layout
  SDL_Rect clip_{};                                         // the renderer's clip
  SdlFontBook fonts_;
  SdlTextCache text_cache_;
  SdlAtlasPages pages_;
  bool loaded_art_ = false;
  std::map<int, TexturePtr> captures_;
  TexturePtr buffer_;
  int buffer_w_ = 0, buffer_h_ = 0;
  bool shader_on_ = false;
  Letterbox port_;
  Kept kept_;
  PixelMask drawn_;    // where this frame drew over its backdrop
  PixelMask covered_;  // what this frame's pieces cover opaque after it
  // Opaque parts of pieces, by page, the page's scale (in halves) and the piece.
  std::map<std::tuple<int, int, int, int, int, int>, PixelRect> opaque_parts_;
  bool keeping_ = true;
  bool marking_ = false;  // whether this frame's draws are noted in drawn_
  long backdrops_mended_ = 0;
};

}  // namespace hopland
