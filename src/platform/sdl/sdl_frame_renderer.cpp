#include "platform/sdl/sdl_frame_renderer.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl/sdl_warnings.hpp"

namespace hopland {

bool draws_in_software(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

namespace {

// Enough for every text of a busy screen, small enough to stay a few MB.
constexpr std::size_t kTextCacheLines = 256;

// The shader: a cool haze that multiplies every colour drawn between the
// shader's on and off by (0.9, 0.93, 1.0), pushing the backdrops behind a
// level towards blue and back in depth. It takes red a little more than
// green, so a gold sun stays gold rather than turning olive. A multiply is exactly what a colour
// modulation does, so it rides on the tint of each draw call and works the
// same on every renderer, the software one of screenshots included.
constexpr double kHazeR = 0.9, kHazeG = 0.93, kHazeB = 1.0;

std::uint8_t to_byte(double v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// Opacity above 1 draws opaque.
std::uint8_t alpha_byte(double alpha) { return to_byte(std::clamp(alpha, 0.0, 1.0) * 255.0); }

// A rectangle whose edges are rounded to whole pixels, so that boxes sharing
// an edge in units share it on screen too.
SDL_FRect snapped(double left, double top, double right, double bottom) {
  const double l = std::round(left), t = std::round(top);
  const double r = std::round(right), b = std::round(bottom);
  return SDL_FRect{static_cast<float>(l), static_cast<float>(t), static_cast<float>(r - l),
                   static_cast<float>(b - t)};
}

// The same layout with an alpha channel (a window's pixels usually have none).
std::uint32_t with_alpha(std::uint32_t format) {
  switch (format) {
    case SDL_PIXELFORMAT_RGB888:
    case SDL_PIXELFORMAT_ARGB8888:
      return SDL_PIXELFORMAT_ARGB8888;
    case SDL_PIXELFORMAT_BGR888:
    case SDL_PIXELFORMAT_ABGR8888:
      return SDL_PIXELFORMAT_ABGR8888;
    case SDL_PIXELFORMAT_RGBA8888:
      return SDL_PIXELFORMAT_RGBA8888;
    case SDL_PIXELFORMAT_BGRA8888:
      return SDL_PIXELFORMAT_BGRA8888;
    default:
      return SDL_PIXELFORMAT_ARGB8888;
  }
}

std::uint32_t packed(Color c) {
  return (static_cast<std::uint32_t>(c.r) << 16) | (static_cast<std::uint32_t>(c.g) << 8) | c.b;
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '#')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  return lines;
}

}  // namespace

SdlFrameRenderer::SdlFrameRenderer(SDL_Renderer* renderer, const SpriteBank& bank,
                                   const std::filesystem::path& data_dir, SDL_Surface* surface)
    : renderer_(renderer),
      bank_(&bank),
      fonts_(data_dir),
      text_cache_(renderer, kTextCacheLines),
      pages_(renderer, bank, SDL_PIXELFORMAT_ARGB8888, false) {
  surface_ = surface;
  // A renderer on a surface (screenshots) draws into the surface's pixels
  // (ARGB8888 for screenshots); a window's renderer into the window's own.
  std::uint32_t f = SDL_PIXELFORMAT_ARGB8888;
  if (surface)
    f = surface->format->format;
  else if (SDL_Window* window = SDL_RenderGetWindow(renderer))
    f = SDL_GetWindowPixelFormat(window);
  if (SDL_BITSPERPIXEL(f) == 32 || SDL_BITSPERPIXEL(f) == 24) {
    buffer_format_ = f;
    atlas_format_ = with_alpha(f);
  }
  const bool software = draws_in_software(renderer);
  if (software) prepared_.emplace(renderer, atlas_format_, buffer_format_);
  text_cache_.keep_pixels(software);
  // Prepared copies read their pieces back from streaming pages.
  pages_ = SdlAtlasPages(renderer, bank, atlas_format_, software);
}

void SdlFrameRenderer::drop_textures() {
  text_cache_.clear();
  pages_.clear();
  captures_.clear();
  if (prepared_) prepared_->clear();
  forget_picture();
  opaque_parts_.clear();
  buffer_.reset();
  buffer_w_ = buffer_h_ = 0;
}

Letterbox SdlFrameRenderer::letterbox_of(const Frame& frame, int out_w, int out_h) {
  int pw = frame.port_w, ph = frame.port_h;
  if (pw <= 0 || ph <= 0) {
    pw = static_cast<int>(std::lround(frame.view.width()));
    ph = static_cast<int>(std::lround(frame.view.height()));
  }
  return fit_letterbox(pw, ph, out_w, out_h);
}

SDL_Texture* SdlFrameRenderer::buffer(int w, int h) {
  if (!SDL_RenderTargetSupported(renderer_)) return nullptr;
  if (buffer_ && buffer_w_ == w && buffer_h_ == h) return buffer_.get();
  buffer_.reset(SDL_CreateTexture(renderer_, buffer_format_, SDL_TEXTUREACCESS_TARGET, w, h));
  if (!buffer_) {
    warn_once(std::string("no full-screen buffer, drawing straight to the screen: ") +
              SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(buffer_.get(), SDL_BLENDMODE_NONE);
  buffer_w_ = w;
  buffer_h_ = h;
  return buffer_.get();
}

bool SdlFrameRenderer::render(const Frame& frame, bool even_if_skipped) {
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  if (out_w <= 0 || out_h <= 0) return false;
  if (!frame.drawn && !even_if_skipped) {
    // The buffer still holds the last picture; straight drawing has nothing
    // to show again, so the screen keeps what it was last given.
    if (!buffer_ || buffer_w_ != out_w || buffer_h_ != out_h) return false;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, buffer_.get(), nullptr, nullptr);
    return true;
  }
  // Drawing in software, the output is a picture in memory that keeps what
  // was drawn until the next frame draws over it: it is its own buffer, and
  // copying through another would only cost a full-screen copy a frame.
  // A browser's canvas, too, shows the last picture until it is given
  // another, and there each switch of render target costs a check of the
  // framebuffer: the buffer would only slow every frame down.
#if defined(__EMSCRIPTEN__)
  const bool through_buffer = false;
#else
  const bool through_buffer = frame.use_buffer && !prepared_;
#endif
  SDL_Texture* target = through_buffer ? buffer(out_w, out_h) : nullptr;
  const long loads_before = pages_.loads();
  if (!target) {
    buffer_.reset();  // a stale buffer must never come back on a skipped frame
    buffer_w_ = buffer_h_ = 0;
  }
  SDL_SetRenderTarget(renderer_, target);
  draw(frame, out_w, out_h);
  if (target) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, target, nullptr, nullptr);
  }
  if (prepared_) prepared_->end_frame();
  pages_.end_frame();
  loaded_art_ = pages_.loads() != loads_before;
  return true;
}

void SdlFrameRenderer::draw(const Frame& frame, int out_w, int out_h) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  port_ = letterbox_of(frame, out_w, out_h);
  if (port_.x > 0 || port_.y > 0 || port_.w < out_w || port_.h < out_h) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // the letterbox bars
  }
  const SDL_Rect clip{port_.x, port_.y, port_.w, port_.h};
  SDL_RenderSetClipRect(renderer_, &clip);
  clip_ = clip;
  direct_.reset();
  if (SDL_Surface* s = direct_target(); s && s->w == out_w && s->h == out_h) {
    direct_ = PixelRows{static_cast<std::uint8_t*>(s->pixels), s->pitch, s->w, s->h};
    direct_format_ = s->format->format;
  }

  Layer room;
  room.view_w = frame.view.width() > 0 ? frame.view.width() : port_.w;
  room.view_h = frame.view.height() > 0 ? frame.view.height() : port_.h;
  room.origin_x = frame.view.left;
  room.origin_y = frame.view.top;
  room.base_x = port_.x;
  room.base_y = port_.y;
  room.scale_x = port_.w / room.view_w;
  room.scale_y = port_.h / room.view_h;
  Layer screen = room;
  screen.origin_x = screen.origin_y = 0;

  SdlAtlasPages::Wanted now = pages_.nothing_wanted(), later = now;
  note_pages(frame.room, room, now, later);
  note_pages(frame.screen, screen, now, later);
  pages_.preload(now, later);
  // Under a backdrop that covers the port opaque, the background would only be drawn over.
  Cover cover;
  const bool covered = opaque_cover_first(frame.room, room, cover);
  if (!covered) {
    SDL_SetRenderDrawColor(renderer_, frame.background.r, frame.background.g, frame.background.b,
                           255);
    SDL_RenderFillRect(renderer_, &clip);
  }
  shader_on_ = false;
  marking_ = false;
  std::size_t first = 0;
  if (covered && draw_backdrop(frame, room, screen, cover)) {
    first = cover.end;
    shader_on_ = cover.hazed;
  }
  draw_list(frame.room, room, first);
  draw_list(frame.screen, screen);
  shader_on_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The picture keeps this backdrop where nothing was noted drawing over it.
  kept_ = Kept{};
  if (marking_)
    kept_ = Kept{direct_->pixels, direct_->pitch, direct_->w,
                 direct_->h,      clip,           std::move(cover.pieces)};
  marking_ = false;
}

bool SdlFrameRenderer::draw_backdrop(const Frame& frame, const Layer& room, const Layer& screen,
                                     Cover& cover) {
  // Letterbox bars are cleared over the whole output, the port too.
  if (!keeping_ || !direct_ || port_.x != 0 || port_.y != 0 || port_.w != direct_->w ||
      port_.h != direct_->h)
    return false;
  for (BackdropPiece& p : cover.pieces) {
    p.copy = prepared_->find(p.key, p.atlas, true);
    if (!p.copy || p.copy->format != direct_format_) return false;
  }
  // What the frame's opaque pieces will cover needs no backdrop under it.
  covered_.reset(direct_->w, direct_->h);
  if (direct_blits_match(atlas_format_, direct_format_)) {
    bool hazed = cover.hazed;
    if (!note_cover(frame.room, room, cover.end, hazed) ||
        !note_cover(frame.screen, screen, 0, hazed))
      covered_.reset(direct_->w, direct_->h);
  }
  SDL_RenderFlush(renderer_);  // what SDL has queued lands first
  const int left = clip_.x, right = clip_.x + clip_.w;
  auto put = [&](int y, int x0, int x1) {
    x0 = std::max(x0, left), x1 = std::min(x1, right);
    for (const BackdropPiece& p : cover.pieces) {
      const int from = std::max(x0, p.x), to = std::min(x1, p.x + p.key.dst_w);
      if (to <= from || y < p.y || y >= p.y + p.key.dst_h) continue;
      std::memcpy(direct_->pixels + static_cast<std::ptrdiff_t>(y) * direct_->pitch +
                      static_cast<std::ptrdiff_t>(from) * 4,
                  p.copy->pixels.pixels +
                      static_cast<std::ptrdiff_t>(y - p.y) * p.copy->pixels.pitch +
                      static_cast<std::ptrdiff_t>(from - p.x) * 4,
                  static_cast<std::size_t>(to - from) * 4);
    }
  };
  // Where the last frame drew nothing over this same backdrop, the picture shows it still.
  const bool same = kept_.pixels == direct_->pixels && kept_.pitch == direct_->pitch &&
                    kept_.w == direct_->w && kept_.h == direct_->h &&
                    SDL_RectEquals(&kept_.port, &clip_) && kept_.pieces == cover.pieces &&
                    drawn_.width() == direct_->w && drawn_.height() == direct_->h;
  if (!same) drawn_.reset(direct_->w, direct_->h);  // taken as all of it
  for (int y = clip_.y; y < clip_.y + clip_.h; ++y) drawn_.for_each_span(y, !same, &covered_, put);
  if (same) ++backdrops_mended_;
  drawn_.reset(direct_->w, direct_->h);
  marking_ = true;
  return true;
}

bool SdlFrameRenderer::note_cover(const std::vector<DrawCmd>& list, const Layer& layer,
                                  std::size_t first, bool& hazed) {
  // The same test draw_sprite makes for a piece drawn as it stands in its page.
  SDL_Rect clip{port_.x, port_.y, port_.w, port_.h};
  for (std::size_t i = first; i < list.size(); ++i) {
    const DrawCmd& c = list[i];
    if (const auto* sh = std::get_if<ShaderCmd>(&c)) {
      hazed = sh->on;
      continue;
    }
    if (std::holds_alternative<CaptureCmd>(c)) return false;
    if (const auto* k = std::get_if<ClipCmd>(&c)) {
      clip = k->box.empty() ? SDL_Rect{port_.x, port_.y, port_.w, port_.h} : clip_for(*k, layer);
      continue;
    }
    const auto* s = std::get_if<DrawSpriteCmd>(&c);
    if (!s) continue;
    const auto p = place(*s, layer);
    if (!p || !p->in_sight || p->flip_x || p->flip_y || p->alpha != 255 ||
        std::fmod(s->angle, 360.0) != 0 || (hazed ? haze(s->tint) : s->tint) != kWhite)
      continue;
    const SdlAtlasPages::Page* page = pages_.get(p->f->atlas, std::max(p->ax, p->ay));
    if (!page || !page->pixels.pixels) continue;
    const SDL_Rect src = page->rect(*p->f);
    if (p->dst.w != src.w || p->dst.h != src.h) continue;
    const PixelRect o = opaque_part(*page, p->f->atlas, src);
    const SDL_Rect part{static_cast<int>(p->dst.x) + o.x, static_cast<int>(p->dst.y) + o.y, o.w,
                        o.h};
    SDL_Rect shown{};
    if (o.w > 0 && SDL_IntersectRect(&part, &clip, &shown))
      covered_.cover(PixelRect{shown.x, shown.y, shown.w, shown.h});
  }
  return true;
}

PixelRect SdlFrameRenderer::opaque_part(const SdlAtlasPages::Page& page, int atlas,
                                        const SDL_Rect& src) {
  const auto key = std::make_tuple(atlas, static_cast<int>(std::lround(page.scale * 2)), src.x,
                                   src.y, src.w, src.h);
  if (auto it = opaque_parts_.find(key); it != opaque_parts_.end()) return it->second;
  PixelRect best{};
  // Large pieces are few and seldom over the backdrop; they are not searched.
  constexpr int kLargestSearched = 512 * 512;
  if (src.x >= 0 && src.y >= 0 && src.x + src.w <= page.pixels.w &&
      src.y + src.h <= page.pixels.h && src.w * src.h <= kLargestSearched) {
    // Each row's longest opaque run, then the largest rectangle of rows
    // that share a part of theirs.
    std::vector<std::pair<int, int>> runs(static_cast<std::size_t>(src.h));
    for (int y = 0; y < src.h; ++y) {
      const auto* row =
          reinterpret_cast<const std::uint32_t*>(
              page.pixels.pixels + static_cast<std::ptrdiff_t>(src.y + y) * page.pixels.pitch) +
          src.x;
      int from = 0, len = 0;
      for (int x = 0; x < src.w;) {
        if ((row[x] >> 24) != 255) {
          ++x;
          continue;
        }
        const int start = x;
        while (x < src.w && (row[x] >> 24) == 255) ++x;
        if (x - start > len) from = start, len = x - start;
      }
      runs[static_cast<std::size_t>(y)] = {from, from + len};
    }
    long best_area = 0;
    for (int y0 = 0; y0 < src.h; ++y0) {
      int lo = runs[static_cast<std::size_t>(y0)].first;
      int hi = runs[static_cast<std::size_t>(y0)].second;
      for (int y1 = y0; y1 < src.h && hi > lo; ++y1) {
        lo = std::max(lo, runs[static_cast<std::size_t>(y1)].first);
        hi = std::min(hi, runs[static_cast<std::size_t>(y1)].second);
        const long area = static_cast<long>(hi - lo) * (y1 - y0 + 1);
        if (hi > lo && area > best_area)
          best_area = area, best = PixelRect{lo, y0, hi - lo, y1 - y0 + 1};
      }
    }
  }
  opaque_parts_.emplace(key, best);
  return best;
}

void SdlFrameRenderer::touched(double l, double t, double r, double b) {
  if (!marking_) return;
  // A pixel or two more on every side than the box: SDL rounds a piece's
  // edges, and a turned piece's, its own way.
  constexpr int kMargin = 2;
  const int left = std::max(static_cast<int>(std::floor(l)) - kMargin, clip_.x);
  const int top = std::max(static_cast<int>(std::floor(t)) - kMargin, clip_.y);
  const int right = std::min(static_cast<int>(std::ceil(r)) + kMargin, clip_.x + clip_.w);
  const int bottom = std::min(static_cast<int>(std::ceil(b)) + kMargin, clip_.y + clip_.h);
  if (right > left && bottom > top) drawn_.mark(PixelRect{left, top, right - left, bottom - top});
}

void SdlFrameRenderer::draw_list(const std::vector<DrawCmd>& list, const Layer& layer,
                                 std::size_t first) {
  for (std::size_t i = first; i < list.size(); ++i) {
    const DrawCmd& cmd = list[i];
    if (const auto* s = std::get_if<DrawSpriteCmd>(&cmd))
      draw_sprite(*s, layer);
    else if (const auto* r = std::get_if<DrawRectCmd>(&cmd))
      draw_rect(*r, layer);
    else if (const auto* t = std::get_if<DrawTextCmd>(&cmd))
      draw_text(*t, layer);
    else if (const auto* sh = std::get_if<ShaderCmd>(&cmd))
      shader_on_ = sh->on;
    else if (const auto* c = std::get_if<CaptureCmd>(&cmd))
      capture(c->slot);
    else if (const auto* d = std::get_if<DrawCaptureCmd>(&cmd))
      draw_capture(*d, layer);
    else if (const auto* k = std::get_if<ClipCmd>(&cmd))
      clip(*k, layer);
  }
  restore_port_clip();
}

// A clip never reaches outside the port: the letterbox bars stay black.
void SdlFrameRenderer::clip(const ClipCmd& cmd, const Layer& layer) {
  if (cmd.box.empty()) {
    restore_port_clip();
    return;
  }
  const SDL_Rect shown = clip_for(cmd, layer);
  SDL_RenderSetClipRect(renderer_, &shown);
  clip_ = shown;
}

SDL_Rect SdlFrameRenderer::clip_for(const ClipCmd& cmd, const Layer& layer) const {
  const SDL_FRect r = snapped(layer.px(cmd.box.left), layer.py(cmd.box.top),
                              layer.px(cmd.box.right), layer.py(cmd.box.bottom));
  const SDL_Rect port{port_.x, port_.y, port_.w, port_.h};
  const SDL_Rect wanted{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                        static_cast<int>(r.h)};
  SDL_Rect shown{};
  if (!SDL_IntersectRect(&port, &wanted, &shown)) shown = SDL_Rect{port_.x, port_.y, 0, 0};
  return shown;
}

void SdlFrameRenderer::restore_port_clip() {
  const SDL_Rect port{port_.x, port_.y, port_.w, port_.h};
  SDL_RenderSetClipRect(renderer_, &port);
  clip_ = port;
}

SDL_Surface* SdlFrameRenderer::direct_target() const {
  if (!prepared_) return nullptr;
  SDL_Surface* s = surface_;
  if (!s)
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) s = SDL_GetWindowSurface(window);
  if (!s || SDL_MUSTLOCK(s) || s->format->BytesPerPixel != 4 ||
      !direct_blits_match(atlas_format_, s->format->format))
    return nullptr;
  return s;
}

bool SdlFrameRenderer::draw_direct(const PixelRows& from, std::uint32_t from_format,
                                   const SDL_Rect& src_rect, int x, int y, bool blend,
                                   const PixelRect& opaque) {
  if (!direct_ || !from.pixels) return false;
  if (blend ? !direct_blits_match(from_format, direct_format_) : from_format != direct_format_)
    return false;
  SDL_RenderFlush(renderer_);  // what SDL has queued lands first
  const PixelRect piece{src_rect.x, src_rect.y, src_rect.w, src_rect.h};
  const PixelRect clip{clip_.x, clip_.y, clip_.w, clip_.h};
  if (blend)
    blend_piece(from, piece, *direct_, x, y, clip, opaque);
  else
    copy_piece(from, piece, *direct_, x, y, clip);
  return true;
}

bool SdlFrameRenderer::blend_tinted_text(const SdlTextCache::Line& line, const SDL_FRect& dst,
                                         Color tint) {
  if (!direct_blits_match(SDL_PIXELFORMAT_ARGB8888, direct_format_)) return false;
  SDL_RenderFlush(renderer_);  // what SDL has queued lands first
  return blend_tinted_piece(line.pixels, PixelRect{0, 0, line.w, line.h}, *direct_, direct_format_,
                            static_cast<int>(dst.x), static_cast<int>(dst.y),
                            PixelRect{clip_.x, clip_.y, clip_.w, clip_.h}, tint.r, tint.g, tint.b);
}

Color SdlFrameRenderer::haze(Color c) {
  return Color{to_byte(c.r * kHazeR), to_byte(c.g * kHazeG), to_byte(c.b * kHazeB)};
}

Color SdlFrameRenderer::shaded(Color c) const { return shader_on_ ? haze(c) : c; }

std::optional<SdlFrameRenderer::Placed> SdlFrameRenderer::place(const DrawSpriteCmd& cmd,
                                                                const Layer& layer) const {
  if (cmd.sprite < 0 || cmd.sprite >= bank_->size()) return std::nullopt;
  const Sprite& sprite = bank_->get(cmd.sprite);
  const int count = static_cast<int>(sprite.frames.size());
  Placed p;
  p.alpha = alpha_byte(cmd.alpha);
  if (count == 0 || p.alpha == 0 || cmd.xscale == 0 || cmd.yscale == 0) return std::nullopt;
  p.f = &sprite.frames[static_cast<std::size_t>(((cmd.frame % count) + count) % count)];
  const SpriteFrame& f = *p.f;
  if (f.w <= 0 || f.h <= 0) return std::nullopt;
  // A negative scale mirrors the art about its origin: the flipped image is
  // placed so that the origin, seen from the other side, is where it drew.
  p.flip_x = cmd.xscale < 0, p.flip_y = cmd.yscale < 0;
  p.ax = std::abs(cmd.xscale) * layer.scale_x;
  p.ay = std::abs(cmd.yscale) * layer.scale_y;
  const double ox = p.flip_x ? f.w - sprite.origin_x : sprite.origin_x;
  const double oy = p.flip_y ? f.h - sprite.origin_y : sprite.origin_y;
  p.px = layer.px(cmd.x), p.py = layer.py(cmd.y);
  p.dst = snapped(p.px - ox * p.ax, p.py - oy * p.ay, p.px + (f.w - ox) * p.ax,
                  p.py + (f.h - oy) * p.ay);
  if (p.dst.w <= 0 || p.dst.h <= 0) return std::nullopt;
  // What shows lies in the port: a turned piece within the circle its corners turn on.
  double l = p.dst.x, t = p.dst.y, r = p.dst.x + p.dst.w, b = p.dst.y + p.dst.h;
  if (std::fmod(cmd.angle, 360.0) != 0) {
    const double reach = std::hypot(std::max(p.px - l, r - p.px), std::max(p.py - t, b - p.py));
    l = p.px - reach, r = p.px + reach, t = p.py - reach, b = p.py + reach;
  }
  p.in_sight = r > port_.x && l < port_.x + port_.w && b > port_.y && t < port_.y + port_.h;
  p.left = l, p.top = t, p.right = r, p.bottom = b;
  return p;
}

void SdlFrameRenderer::note_pages(const std::vector<DrawCmd>& list, const Layer& layer,
                                  SdlAtlasPages::Wanted& now, SdlAtlasPages::Wanted& later) const {
  for (const DrawCmd& c : list)
    if (const auto* s = std::get_if<DrawSpriteCmd>(&c))
      if (const auto p = place(*s, layer))
        pages_.note(p->in_sight ? now : later, p->f->atlas, std::max(p->ax, p->ay));
}

void SdlFrameRenderer::draw_sprite(const DrawSpriteCmd& cmd, const Layer& layer) {
  const auto placed = place(cmd, layer);
  if (!placed || !placed->in_sight) return;  // nothing of it would show
  touched(placed->left, placed->top, placed->right, placed->bottom);
  const SpriteFrame& f = *placed->f;
  const bool flip_x = placed->flip_x, flip_y = placed->flip_y;
  const std::uint8_t alpha = placed->alpha;
  const SDL_FRect& dst = placed->dst;
  const SdlAtlasPages::Page* page = pages_.get(f.atlas, std::max(placed->ax, placed->ay));
  if (!page) return;
  SDL_Texture* texture = page->texture;
  const SDL_Rect src = page->rect(f);
  const SDL_FPoint centre{static_cast<float>(placed->px - dst.x),
                          static_cast<float>(placed->py - dst.y)};
  const int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);

  const Color tint = shaded(cmd.tint);
  const auto key = prepared_key(cmd, *placed, src, tint);
  if (key && draw_prepared(*key, texture, dst, tint, alpha, shader_on_))
    return;  // hazed: a backdrop
  // A piece at its own size as it stands in its page.
  if (!key && flip == 0 && tint == kWhite && alpha == 255 && std::fmod(cmd.angle, 360.0) == 0 &&
      dst.w == src.w && dst.h == src.h && direct_ &&
      draw_direct(page->pixels, atlas_format_, src, static_cast<int>(dst.x),
                  static_cast<int>(dst.y), true, opaque_part(*page, f.atlas, src)))
    return;
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, alpha);
  // SDL turns clockwise on a y-down screen; the game's angles turn the other way.
  SDL_RenderCopyExF(renderer_, texture, &src, &dst, -cmd.angle, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

std::optional<SdlPreparedCopies::Key> SdlFrameRenderer::prepared_key(const DrawSpriteCmd& cmd,
                                                                     const Placed& p,
                                                                     const SDL_Rect& src,
                                                                     Color tint) const {
  // Scaled, mirrored or tinted pieces come from their prepared copies when
  // drawing in software; turned ones are drawn the ordinary way.
  if (!prepared_ || std::fmod(cmd.angle, 360.0) != 0) return std::nullopt;
  SdlPreparedCopies::Key key;
  key.atlas = p.f->atlas;
  key.src_x = src.x, key.src_y = src.y, key.src_w = src.w, key.src_h = src.h;
  key.dst_w = static_cast<int>(p.dst.w), key.dst_h = static_cast<int>(p.dst.h);
  key.flip_x = p.flip_x, key.flip_y = p.flip_y;
  key.tint = packed(tint);
  key.alpha = key.tint == 0xFFFFFF ? p.alpha : 255;
  const bool plain = key.dst_w == src.w && key.dst_h == src.h && !p.flip_x && !p.flip_y &&
                     key.tint == 0xFFFFFF && key.alpha == 255;
  if (plain) return std::nullopt;
  return key;
}

bool SdlFrameRenderer::opaque_cover_first(const std::vector<DrawCmd>& list, const Layer& layer,
                                          Cover& cover) {
  // The leading pieces (the backdrop's copies, side by side) that lie in
  // sight, each opaque from the port's top to its bottom, left to right.
  bool hazed = false;
  double covered_to = port_.x;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const DrawCmd& c = list[i];
    if (const auto* sh = std::get_if<ShaderCmd>(&c)) {
      hazed = sh->on;
      continue;
    }
    const auto* s = std::get_if<DrawSpriteCmd>(&c);
    const auto p = s ? place(*s, layer) : std::nullopt;
    if (p && !p->in_sight) continue;
    if (!p || p->alpha != 255 || p->dst.y > port_.y || p->dst.y + p->dst.h < port_.y + port_.h ||
        p->dst.x > covered_to)
      return false;
    const SdlAtlasPages::Page* page = pages_.get(p->f->atlas, std::max(p->ax, p->ay));
    if (!page) return false;
    const auto key = prepared_key(*s, *p, page->rect(*p->f), hazed ? haze(s->tint) : s->tint);
    const SdlPreparedCopies::Copy* copy = key ? prepared_->made(*key) : nullptr;
    if (!copy || !copy->opaque) return false;
    cover.pieces.push_back(BackdropPiece{*key, page->texture, copy, static_cast<int>(p->dst.x),
                                         static_cast<int>(p->dst.y)});
    covered_to = std::max(covered_to, static_cast<double>(p->dst.x + p->dst.w));
    if (covered_to >= port_.x + port_.w) {
      cover.end = i + 1;
      cover.hazed = hazed;
      return true;
    }
  }
  return false;
}

bool SdlFrameRenderer::draw_prepared(const SdlPreparedCopies::Key& key, SDL_Texture* atlas,
                                     const SDL_FRect& dst, Color tint, std::uint8_t alpha,
                                     bool at_once) {
  const SdlPreparedCopies::Copy* copy = prepared_->find(key, atlas, at_once);
  if (!copy) return false;
  SDL_Texture* t = copy->texture;
  // An opaque copy at full opacity is a plain copy of pixels.
  SDL_SetTextureBlendMode(t,
                          copy->opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (copy->tinted)
    SDL_SetTextureColorMod(t, 255, 255, 255);
  else
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(t, copy->faded ? 255 : alpha);
  const SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), key.dst_w, key.dst_h};
  const bool plain = copy->opaque && alpha == 255;
  const bool unmodulated = (copy->tinted || tint == kWhite) && (copy->faded || alpha == 255);
  if (unmodulated && draw_direct(copy->pixels, copy->format, SDL_Rect{0, 0, key.dst_w, key.dst_h},
                                 d.x, d.y, !plain))
    return true;
  SDL_RenderCopy(renderer_, t, nullptr, &d);
  return true;
}

void SdlFrameRenderer::draw_rect(const DrawRectCmd& cmd, const Layer& layer) {
  const std::uint8_t alpha = alpha_byte(cmd.alpha);
  if (alpha == 0 || cmd.box.empty()) return;
  const SDL_FRect r = snapped(layer.px(cmd.box.left), layer.py(cmd.box.top),
                              layer.px(cmd.box.right), layer.py(cmd.box.bottom));
  if (r.w <= 0 || r.h <= 0) return;
  const Color c = shaded(cmd.color);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, alpha);
  const SDL_Rect rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                      static_cast<int>(r.h)};
  touched(r.x, r.y, r.x + r.w, r.y + r.h);
  if (!cmd.outline && direct_) {
    SDL_RenderFlush(renderer_);  // what SDL has queued lands first
    if (blend_fill(*direct_, direct_format_, PixelRect{rect.x, rect.y, rect.w, rect.h},
                   PixelRect{clip_.x, clip_.y, clip_.w, clip_.h}, c.r, c.g, c.b, alpha))
      return;
  }
  if (cmd.outline)
    SDL_RenderDrawRect(renderer_, &rect);
  else
    SDL_RenderFillRect(renderer_, &rect);
}

void SdlFrameRenderer::draw_text(const DrawTextCmd& cmd, const Layer& layer) {
  const std::uint8_t alpha = alpha_byte(cmd.alpha);
  if (alpha == 0 || cmd.text.empty() || cmd.scale <= 0) return;
  // Glyphs are rendered at the size they take on the display, so a text on
  // a large screen is as sharp as on a small one; the small remainder of
  // rounding to a whole pixel size is taken up by stretching.
  const double wanted = fonts_.role(cmd.font).size * cmd.scale * layer.scale_y;
  const int pixel_size = static_cast<int>(std::lround(wanted));
  if (pixel_size < 1) return;
  std::string font_key;
  TTF_Font* font = fonts_.open(cmd.font, pixel_size, &font_key);
  if (!font) return;
  const double stretch_y = wanted / pixel_size;
  const double stretch_x = stretch_y * layer.scale_x / layer.scale_y;

  const std::vector<std::string> lines = split_lines(cmd.text);
  const double line_h = TTF_FontLineSkip(font) * stretch_y;
  const double total_h = line_h * static_cast<double>(lines.size());
  const double px = layer.px(cmd.x), py = layer.py(cmd.y);
  double top = py;
  if (cmd.valign == VAlign::Middle) top -= total_h / 2;
  if (cmd.valign == VAlign::Bottom) top -= total_h;

  const Color c = shaded(cmd.color);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const SdlTextCache::Line* line = text_cache_.line(font, font_key, lines[i]);
    if (!line) continue;
    const double w = line->w * stretch_x, h = line->h * stretch_y;
    double left = px;
    if (cmd.halign == HAlign::Center) left -= w / 2;
    if (cmd.halign == HAlign::Right) left -= w;
    const double y = top + line_h * static_cast<double>(i);
    const SDL_FRect dst = snapped(left, y, left + w, y + h);
    touched(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
    // White at full opacity and its own size, a line is a plain blend of its pixels.
    if (c == kWhite && alpha == 255 && dst.w == line->w && dst.h == line->h && direct_ &&
        draw_direct(line->pixels, SDL_PIXELFORMAT_ARGB8888, SDL_Rect{0, 0, line->w, line->h},
                    static_cast<int>(dst.x), static_cast<int>(dst.y), true))
      continue;
    // Tinted (a shadow), SDL's modulated blend of them.
    if (c != kWhite && alpha == 255 && dst.w == line->w && dst.h == line->h && direct_ &&
        line->pixels.pixels && blend_tinted_text(*line, dst, c))
      continue;
    SDL_SetTextureColorMod(line->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(line->texture, alpha);
    SDL_RenderCopyF(renderer_, line->texture, nullptr, &dst);
  }
}

void SdlFrameRenderer::capture(int slot) {
  if (port_.w <= 0 || port_.h <= 0) return;
  SurfacePtr pixels(
      SDL_CreateRGBSurfaceWithFormat(0, port_.w, port_.h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!pixels) return;
  const SDL_Rect area{port_.x, port_.y, port_.w, port_.h};
  if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                           pixels->pitch) != 0) {
    warn_once(std::string("cannot capture the screen: ") + SDL_GetError());
    return;
  }
  // The picture is opaque wherever it came from; some screens read back
  // without an alpha channel.
  for (int y = 0; y < pixels->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * pixels->pitch);
    for (int x = 0; x < pixels->w; ++x) row[x] |= 0xFF000000u;
  }
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
  if (!texture) return;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  captures_[slot] = std::move(texture);
}

void SdlFrameRenderer::draw_capture(const DrawCaptureCmd& cmd, const Layer& layer) {
  auto it = captures_.find(cmd.slot);
  const std::uint8_t alpha = alpha_byte(cmd.alpha);
  if (it == captures_.end() || alpha == 0 || cmd.xscale == 0 || cmd.yscale == 0) return;
  const double x0 = layer.px(cmd.x), y0 = layer.py(cmd.y);
  const double x1 = x0 + layer.view_w * cmd.xscale * layer.scale_x;
  const double y1 = y0 + layer.view_h * cmd.yscale * layer.scale_y;
  const SDL_FRect dst =
      snapped(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
  const int flip =
      (cmd.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (cmd.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  touched(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
  const Color c = shaded(kWhite);
  SDL_SetTextureColorMod(it->second.get(), c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(it->second.get(), alpha);
  SDL_RenderCopyExF(renderer_, it->second.get(), nullptr, &dst, 0, nullptr,
                    static_cast<SDL_RendererFlip>(flip));
}

}  // namespace hopland
