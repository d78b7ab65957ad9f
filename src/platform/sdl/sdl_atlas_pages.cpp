#include "platform/sdl/sdl_atlas_pages.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

#include "platform/sdl/sdl_warnings.hpp"

namespace hopland {

namespace {

// Five seconds of frames: a room's art outlives a pause or a panel, and the
// last room's goes soon after a room change.
constexpr long kKeepFrames = 300;

struct Decoded {
  SurfacePtr image;
  std::string error;
};

// Decodes a page, halves it when asked and converts it to the output's
// layout; touches no renderer, so it runs on any thread. Halving comes
// before converting, so that only one full-size picture is held at a time.
Decoded decode(const std::string& file, std::uint32_t format, double scale) {
  Decoded d;
  SurfacePtr image(IMG_Load(file.c_str()));
  if (image && image->format->BytesPerPixel != 4)  // linear stretching wants 32 bits
    image.reset(SDL_ConvertSurfaceFormat(image.get(), format, 0));
  if (!image) {
    d.error = file + ": cannot load the atlas image: " + IMG_GetError();
    return d;
  }
  if (scale < 1) {
    // Whole pixel pairs: a page's last odd row or column is its empty margin.
    const int w = std::max(1, image->w / 2), h = std::max(1, image->h / 2);
    const SDL_Rect pairs{0, 0, std::min(image->w, 2 * w), std::min(image->h, 2 * h)};
    SurfacePtr half(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, image->format->format));
    if (!half || SDL_SoftStretchLinear(image.get(), &pairs, half.get(), nullptr) != 0) {
      d.error = file + ": cannot halve the atlas image: " + SDL_GetError();
      return d;
    }
    image = std::move(half);
  }
  if (image->format->format != format) {
    image.reset(SDL_ConvertSurfaceFormat(image.get(), format, 0));
    if (!image) {
      d.error = file + ": cannot convert the atlas image: " + SDL_GetError();
      return d;
    }
  }
  d.image = std::move(image);
  return d;
}

// In a browser's page the art arrives in parts after the game starts: a
// page whose file is not there yet is no fault, and is asked for again the
// next time it is drawn. Elsewhere a missing file is missing for good.
bool still_arriving(const std::string& file) {
#if defined(__EMSCRIPTEN__)
  std::error_code ec;
  return !std::filesystem::exists(file, ec);
#else
  (void)file;
  return false;
#endif
}

}  // namespace

SDL_Rect SdlAtlasPages::Page::rect(const SpriteFrame& f) const {
  if (scale == 1) return SDL_Rect{f.x, f.y, f.w, f.h};
  const int l = static_cast<int>(std::floor(f.x * scale));
  const int t = static_cast<int>(std::floor(f.y * scale));
  const int r = static_cast<int>(std::ceil((f.x + f.w) * scale));
  const int b = static_cast<int>(std::ceil((f.y + f.h) * scale));
  return SDL_Rect{l, t, std::max(1, std::min(r, w) - l), std::max(1, std::min(b, h) - t)};
}

SdlAtlasPages::SdlAtlasPages(SDL_Renderer* renderer, const SpriteBank& bank, std::uint32_t format,
                             bool streaming)
    : renderer_(renderer),
      bank_(&bank),
      format_(format),
      streaming_(streaming),
      slots_(bank.atlas_files.size()) {}

bool SdlAtlasPages::needs_load(int index, double scale) const {
  const Slot& s = slots_[static_cast<std::size_t>(index)];
  if (s.failed) return false;
  return !s.texture || s.page.scale < scale_for(scale);
}

void SdlAtlasPages::install(int index, SurfacePtr image, double scale) {
  Slot& s = slots_[static_cast<std::size_t>(index)];
  const std::string& file = bank_->atlas_files[static_cast<std::size_t>(index)];
  TexturePtr texture;
  if (streaming_) {
    texture.reset(
        SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STREAMING, image->w, image->h));
    if (texture && SDL_UpdateTexture(texture.get(), nullptr, image->pixels, image->pitch) != 0)
      texture.reset();
  } else {
    texture.reset(SDL_CreateTextureFromSurface(renderer_, image.get()));
  }
  if (!texture) {
    warn_once(file + ": cannot make a texture of the atlas: " + SDL_GetError());
    s.failed = true;
    return;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  s.texture = std::move(texture);
  ++loads_;
  s.page = Page{s.texture.get(), scale, image->w, image->h};
}

const SdlAtlasPages::Page* SdlAtlasPages::get(int index, double scale) {
  if (index < 0 || index >= static_cast<int>(slots_.size())) return nullptr;
  Slot& s = slots_[static_cast<std::size_t>(index)];
  if (needs_load(index, scale)) {
    // Never smaller than what is loaded: another piece may need it.
    const double want = std::max(scale_for(scale), s.texture ? s.page.scale : 0.0);
    const std::string& file = bank_->atlas_files[static_cast<std::size_t>(index)];
    Decoded d = decode(file, format_, want);
    if (!d.image) {
      if (!still_arriving(file)) {
        warn_once(d.error);
        s.failed = true;
      }
    } else {
      install(index, std::move(d.image), want);
    }
  }
  s.last_frame = frame_;
  return s.texture ? &s.page : nullptr;
}

void SdlAtlasPages::note_wanted(std::vector<double>& wanted, const DrawSpriteCmd& cmd,
                                double layer_scale) const {
  if (cmd.sprite < 0 || cmd.sprite >= bank_->size()) return;
  const Sprite& sprite = bank_->get(cmd.sprite);
  const int count = static_cast<int>(sprite.frames.size());
  if (count == 0) return;
  const SpriteFrame& f =
      sprite.frames[static_cast<std::size_t>(((cmd.frame % count) + count) % count)];
  if (f.atlas < 0 || f.atlas >= static_cast<int>(wanted.size())) return;
  const double scale = std::max(std::abs(cmd.xscale), std::abs(cmd.yscale)) * layer_scale;
  double& w = wanted[static_cast<std::size_t>(f.atlas)];
  w = std::max(w, scale);
}

void SdlAtlasPages::preload(const Frame& frame, double room_scale, double screen_scale) {
  std::vector<double> wanted(slots_.size(), 0.0);
  for (const DrawCmd& c : frame.room)
    if (const auto* s = std::get_if<DrawSpriteCmd>(&c)) note_wanted(wanted, *s, room_scale);
  for (const DrawCmd& c : frame.screen)
    if (const auto* s = std::get_if<DrawSpriteCmd>(&c)) note_wanted(wanted, *s, screen_scale);
  struct Job {
    int index;
    double scale;
    Decoded result;
  };
  std::vector<Job> jobs;
  for (int i = 0; i < static_cast<int>(wanted.size()); ++i) {
    if (wanted[static_cast<std::size_t>(i)] <= 0 ||
        !needs_load(i, wanted[static_cast<std::size_t>(i)]))
      continue;
    const Slot& s = slots_[static_cast<std::size_t>(i)];
    jobs.push_back(
        {i,
         std::max(scale_for(wanted[static_cast<std::size_t>(i)]), s.texture ? s.page.scale : 0.0),
         {}});
  }
  if (jobs.empty()) return;
  // Decoding is most of a room's start: spread it over the machine's cores.
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t j = next++; j < jobs.size(); j = next++)
      jobs[j].result = decode(bank_->atlas_files[static_cast<std::size_t>(jobs[j].index)], format_,
                              jobs[j].scale);
  };
  // Two at a time: each holds a full-size picture while it decodes, and
  // more would raise the peak of memory more than they shorten the wait.
  const std::size_t helpers =
      std::min<std::size_t>({jobs.size(), std::max(1u, std::thread::hardware_concurrency()), 2}) -
      1;
  std::vector<std::thread> threads;
  try {
    for (std::size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
  } catch (const std::system_error&) {
    // no threads here (a browser's page): this one decodes them all
  }
  work();
  for (auto& t : threads) t.join();
  for (Job& j : jobs) {
    if (!j.result.image) {
      if (!still_arriving(bank_->atlas_files[static_cast<std::size_t>(j.index)])) {
        warn_once(j.result.error);
        slots_[static_cast<std::size_t>(j.index)].failed = true;
      }
      continue;
    }
    install(j.index, std::move(j.result.image), j.scale);
  }
}

void SdlAtlasPages::end_frame() {
  ++frame_;
  for (Slot& s : slots_)
    if (s.texture && frame_ - s.last_frame > kKeepFrames) {
      s.texture.reset();
      s.page = Page{};
    }
}

void SdlAtlasPages::clear() {
  for (Slot& s : slots_) {
    s.texture.reset();
    s.page = Page{};
    s.failed = false;
  }
}

}  // namespace hopland
