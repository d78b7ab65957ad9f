/*
 * Looks up a line of text by font and content, and on a miss renders it to a texture and stores
 * it. The list holds the entries in order of use and the map points into it, so the two must
 * change together.
 */
#include "platform/sdl/sdl_text_cache.hpp"

#include <algorithm>

namespace hopland {

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, std::size_t capacity)
    : renderer_(renderer), capacity_(std::max<std::size_t>(capacity, 1)) {}

void SdlTextCache::clear() {
  index_.clear();
  entries_.clear();
}

// The returned pointer holds until its entry is evicted or clear() runs; with a capacity of 1, the
// next newly stored line ends it.
const SdlTextCache::Line* SdlTextCache::line(TTF_Font* font, const std::string& font_key,
                                             const std::string& text) {
  if (!font || text.empty()) return nullptr;
  std::string key = font_key;
  key += '\n';  // never part of a line, so no two (font, text) pairs share a key
  key += text;
  if (auto it = index_.find(key); it != index_.end()) {
    // Splicing moves the node itself, so the iterator in the map stays valid.
    entries_.splice(entries_.begin(), entries_, it->second);
    return &it->second->line;
  }
  ++renders_;
  SurfacePtr surface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!surface) return nullptr;
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  if (entries_.size() >= capacity_) {
    // The map goes first, as its key is read from the entry about to be destroyed.
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  Line line{texture.get(), surface->w, surface->h, {}};
  if (keep_pixels_ && surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface))
    line.pixels = PixelRows{static_cast<std::uint8_t*>(surface->pixels), surface->pitch, surface->w,
                            surface->h};
  else
    surface.reset();
  entries_.push_front(Entry{key, std::move(texture), std::move(surface), line});
  index_[key] = entries_.begin();
  return &entries_.front().line;
}

}  // namespace hopland
