#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/sdl/sdl_direct_blits.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace hopland {

// Rendered lines of text, white on transparent, kept as textures so that a
// HUD showing the same texts frame after frame costs no glyph rendering. The
// least recently drawn line goes first when the cache is full.
class SdlTextCache {
 public:
  struct Line {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    PixelRows pixels;  // the line's ARGB8888 pixels in memory, when they are kept
  };

  SdlTextCache(SDL_Renderer* renderer, std::size_t capacity);

  // The line drawn with `font` (named by `font_key`), rendered on first use;
  // nullptr for an empty line or when rendering fails.
  const Line* line(TTF_Font* font, const std::string& font_key, const std::string& text);
  void clear();
  // Keeps each line's pixels beside its texture (drawing in software, the
  // renderer blends them into its picture itself).
  void keep_pixels(bool on) { keep_pixels_ = on; }

  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  // How many lines were rendered since start: a steady picture adds none.
  [[nodiscard]] long renders() const { return renders_; }

 private:
  struct Entry {
    std::string key;
    TexturePtr texture;
    SurfacePtr surface;  // when the pixels are kept
    Line line;
  };
  SDL_Renderer* renderer_;
  std::size_t capacity_;
  long renders_ = 0;
  bool keep_pixels_ = false;
  std::list<Entry> entries_;  // most recently used first
  // Lookup only; the order of the list alone decides what is evicted.
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace hopland
