#include "platform/sdl/sdl_prepared_copies.hpp"

#include <algorithm>
#include <cstring>

namespace hopland {

namespace {

// About two seconds of frames: long enough to span a piece that blinks or
// leaves the view for a moment, short enough that a room's art goes with it.
constexpr long kKeepFrames = 120;

std::uint32_t* row(SDL_Surface* s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * s->pitch);
}

void mirror(SDL_Surface* s, bool flip_x, bool flip_y) {
  if (flip_x)
    for (int y = 0; y < s->h; ++y) std::reverse(row(s, y), row(s, y) + s->w);
  if (flip_y)
    for (int y = 0; y < s->h / 2; ++y)
      std::swap_ranges(row(s, y), row(s, y) + s->w, row(s, s->h - 1 - y));
}

bool all_opaque(const SDL_Surface* s) {
  const std::uint32_t amask = s->format->Amask;
  if (amask == 0) return true;
  for (int y = 0; y < s->h; ++y) {
    const auto* p = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((p[x] & amask) != amask) return false;
  }
  return true;
}

// The colour modulation SDL's blitters apply, channel * mod / 255, done once.
void bake_tint(SDL_Surface* s, std::uint32_t tint) {
  const std::uint32_t mod[3] = {(tint >> 16) & 0xFF, (tint >> 8) & 0xFF, tint & 0xFF};
  const SDL_PixelFormat* f = s->format;
  const std::uint32_t masks[3] = {f->Rmask, f->Gmask, f->Bmask};
  const int shifts[3] = {f->Rshift, f->Gshift, f->Bshift};
  for (int y = 0; y < s->h; ++y) {
    std::uint32_t* p = row(s, y);
    for (int x = 0; x < s->w; ++x) {
      std::uint32_t v = p[x];
      for (int c = 0; c < 3; ++c) {
        const std::uint32_t ch = (v & masks[c]) >> shifts[c];
        v = (v & ~masks[c]) | (((ch * mod[c]) / 255) << shifts[c]);
      }
      p[x] = v;
    }
  }
}

// The opacity modulation SDL's blitters apply, alpha * mod / 255, done once.
void bake_alpha(SDL_Surface* s, std::uint8_t mod) {
  const std::uint32_t amask = s->format->Amask;
  const int shift = s->format->Ashift;
  if (amask == 0) return;
  for (int y = 0; y < s->h; ++y) {
    std::uint32_t* p = row(s, y);
    for (int x = 0; x < s->w; ++x) {
      const std::uint32_t a = (p[x] & amask) >> shift;
      p[x] = (p[x] & ~amask) | (((a * mod) / 255) << shift);
    }
  }
}

}  // namespace

const SdlPreparedCopies::Copy* SdlPreparedCopies::find(const Key& key, SDL_Texture* atlas,
                                                       bool at_once) {
  auto [it, fresh] = copies_.try_emplace(key);
  Entry& e = it->second;
  if (fresh && !at_once) {
    e.last_frame = frame_;  // asked for once: made if it is asked for again later
    return nullptr;
  }
  if (!e.texture) {
    if (e.last_frame == frame_ && !at_once)
      return nullptr;  // twice in one frame: still wait a frame
    if (!make(key, atlas, e)) {
      e.last_frame = frame_;
      return nullptr;
    }
  }
  e.last_frame = frame_;
  return &e.copy;
}

const SdlPreparedCopies::Copy* SdlPreparedCopies::made(const Key& key) const {
  const auto it = copies_.find(key);
  return it != copies_.end() && it->second.texture ? &it->second.copy : nullptr;
}

bool SdlPreparedCopies::make(const Key& key, SDL_Texture* atlas, Entry& entry) {
  void* pixels = nullptr;
  int pitch = 0;
  const SDL_Rect src_rect{key.src_x, key.src_y, key.src_w, key.src_h};
  if (SDL_LockTexture(atlas, &src_rect, &pixels, &pitch) != 0) return false;
  SurfacePtr src(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, key.src_w, key.src_h, 32, pitch, format_));
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, key.dst_w, key.dst_h, 32, format_));
  bool ok = src && out;
  if (ok) {
    SDL_SetSurfaceBlendMode(src.get(), SDL_BLENDMODE_NONE);
    if (key.src_w == key.dst_w && key.src_h == key.dst_h)
      ok = SDL_BlitSurface(src.get(), nullptr, out.get(), nullptr) == 0;
    else
      ok = SDL_SoftStretchLinear(src.get(), nullptr, out.get(), nullptr) == 0;
  }
  SDL_UnlockTexture(atlas);
  if (!ok) return false;
  mirror(out.get(), key.flip_x, key.flip_y);
  entry.copy.opaque = all_opaque(out.get());
  // Only an opaque piece takes its tint in its pixels: on a translucent one
  // SDL's blending rounds a modulated colour differently.
  entry.copy.tinted = entry.copy.opaque && key.tint != 0xFFFFFF;
  if (entry.copy.tinted) bake_tint(out.get(), key.tint);
  entry.copy.faded = key.alpha != 255;
  if (entry.copy.faded) {
    bake_alpha(out.get(), key.alpha);
    entry.copy.opaque = false;
  }
  if (entry.copy.opaque && output_format_ != format_) {
    SurfacePtr same(SDL_ConvertSurfaceFormat(out.get(), output_format_, 0));
    if (same) out = std::move(same);
  }
  // A streaming texture of a software renderer is a picture in memory that
  // stays put: the renderer copies from its pixels straight.
  const std::uint32_t format = out->format->format;
  entry.texture.reset(
      SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, out->w, out->h));
  void* mem = nullptr;
  int stride = 0;
  if (!entry.texture || SDL_LockTexture(entry.texture.get(), nullptr, &mem, &stride) != 0) {
    entry.texture.reset();
    return false;
  }
  for (int y = 0; y < out->h; ++y)
    std::memcpy(static_cast<std::uint8_t*>(mem) + static_cast<std::ptrdiff_t>(y) * stride,
                row(out.get(), y), static_cast<std::size_t>(out->w) * out->format->BytesPerPixel);
  SDL_UnlockTexture(entry.texture.get());
  entry.copy.pixels = PixelRows{static_cast<std::uint8_t*>(mem), stride, out->w, out->h};
  entry.copy.format = format;
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  entry.copy.texture = entry.texture.get();
  entry.bytes = static_cast<std::size_t>(key.dst_w) * key.dst_h * 4;
  bytes_ += entry.bytes;
  return true;
}

void SdlPreparedCopies::end_frame() {
  ++frame_;
  std::erase_if(copies_, [&](auto& kv) {
    if (frame_ - kv.second.last_frame <= kKeepFrames) return false;
    bytes_ -= kv.second.bytes;
    return true;
  });
}

}  // namespace hopland
