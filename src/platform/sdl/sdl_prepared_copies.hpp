#pragma once
#include <SDL.h>

#include <compare>
#include <cstddef>
#include <map>

#include "platform/sdl/sdl_direct_blits.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace hopland {

// Ready-made copies of atlas pieces for the software renderer, which has no
// GPU to scale, mirror and tint for free. A piece drawn again and again at
// the same size, facing and colour (tiles at the display's scale, the
// backdrop behind the haze, a mirrored walker, a faded touch control) is
// scaled, mirrored, tinted (when opaque) or faded (when untinted) once; each
// frame then copies it pixel for pixel, an opaque one without blending at all,
// a faded one by SDL's plain per-pixel blend rather than its slower modulated one. The copy is made
// exactly as SDL would make it for that one draw (linear scaling, then an exact mirror), so the
// picture is the same.
class SdlPreparedCopies {
 public:
  struct Key {
    int atlas = 0;
    int src_x = 0, src_y = 0, src_w = 0, src_h = 0;
    int dst_w = 0, dst_h = 0;
    bool flip_x = false, flip_y = false;
    std::uint32_t tint = 0xFFFFFF;  // 0xRRGGBB multiplied into an opaque piece
    std::uint8_t alpha = 255;       // opacity multiplied into an untinted piece (faded controls)
    auto operator<=>(const Key&) const = default;
  };
  struct Copy {
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // every pixel opaque: drawn without blending at full opacity
    bool tinted = false;  // the tint is in its pixels
    bool faded = false;   // the opacity is in its pixels
    PixelRows pixels;     // the copy's pixels in memory
    std::uint32_t format = 0;
  };

  // `format` is the atlases' layout; `output_format` the output's own, which
  // opaque copies take so that drawing one is a straight copy of memory.
  SdlPreparedCopies(SDL_Renderer* renderer, std::uint32_t format, std::uint32_t output_format)
      : renderer_(renderer), format_(format), output_format_(output_format) {}

  // The copy for `key`, made from `atlas` when the same piece was asked for
  // in an earlier frame too; nothing the first time (a piece drawn once, or
  // at a size that changes every frame, is drawn the ordinary way). With
  // `at_once` (a backdrop: large, and steady in size) it is made the first
  // time, which costs less than drawing it the ordinary way. The atlas must
  // be a streaming texture of the renderer's format.
  [[nodiscard]] const Copy* find(const Key& key, SDL_Texture* atlas, bool at_once = false);
  // The copy for `key` when it is already made; asks for nothing.
  [[nodiscard]] const Copy* made(const Key& key) const;
  // Ends a frame: copies not drawn for a while are let go.
  void end_frame();
  void clear() { copies_.clear(); }
  [[nodiscard]] std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    TexturePtr texture;
    Copy copy;
    long last_frame = 0;
    std::size_t bytes = 0;
  };
  bool make(const Key& key, SDL_Texture* atlas, Entry& entry);

  SDL_Renderer* renderer_;
  std::uint32_t format_;
  std::uint32_t output_format_;
  std::map<Key, Entry> copies_;
  long frame_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace hopland
