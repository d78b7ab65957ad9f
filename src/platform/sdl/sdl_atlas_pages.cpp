#include "platform/sdl/sdl_atlas_pages.hpp"

#include <SDL_image.h>
#if defined(HOPLAND_HAVE_LIBPNG)
#include <png.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

#include "platform/sdl/page_halving.hpp"
#include "platform/sdl/sdl_warnings.hpp"

namespace hopland {

namespace {

// Five seconds of frames: a room's art outlives a pause or a panel, and the
// last room's goes soon after a room change.
constexpr long kKeepFrames = 300;

// The machine's cores, asked once: the answer is read from a file of the
// system's each time, and every frame wants it.
unsigned cores() {
  static const unsigned n = std::thread::hardware_concurrency();
  return n;
}

struct Decoded {
  std::unique_ptr<std::uint8_t[]> pixels;  // what `image` shows, when it does not own its pixels
  SurfacePtr image;
  std::string error;
};

#if defined(HOPLAND_HAVE_LIBPNG)
// A PNG read by libpng straight into the output's byte order, into memory
// that becomes the page (or its halved copy): no picture in between, which
// at a room's start costs more in fresh memory than in decoding.
bool decode_png(const std::string& file, std::uint32_t format, double scale, Decoded& d) {
  const bool argb = format == SDL_PIXELFORMAT_ARGB8888, abgr = format == SDL_PIXELFORMAT_ABGR8888;
  if (!argb && !abgr) return false;  // another layout goes the general way
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, file.c_str())) {
    d.error = file + ": cannot load the atlas image: " + png.message;
    return true;
  }
  if (png.width == 0 || png.height == 0 || png.width > 16384 || png.height > 16384) {
    png_image_free(&png);
    d.error = file + ": cannot load the atlas image: " + std::to_string(png.width) + " x " +
              std::to_string(png.height) + " pixels";
    return true;
  }
  png.format = argb ? PNG_FORMAT_BGRA : PNG_FORMAT_RGBA;  // the bytes of each in memory
  const int w = static_cast<int>(png.width), h = static_cast<int>(png.height);
  auto pixels =
      std::unique_ptr<std::uint8_t[]>(new std::uint8_t[static_cast<std::size_t>(w) * h * 4]);
  if (!png_image_finish_read(&png, nullptr, pixels.get(), w * 4, nullptr)) {
    d.error = file + ": cannot load the atlas image: " + png.message;
    return true;
  }
  SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), w, h, 32, w * 4, format));
  if (!view) {
    d.error = file + ": cannot load the atlas image: " + SDL_GetError();
    return true;
  }
  if (scale < 1) {
    d.image = halved_page(view.get(), d.error);
    if (!d.image) d.error = file + ": " + d.error;
    return true;
  }
  d.pixels = std::move(pixels);
  d.image = std::move(view);
  return true;
}
#else
bool decode_png(const std::string&, std::uint32_t, double, Decoded&) { return false; }
#endif

// Decodes a page, halves it when asked and converts it to the output's
// layout; touches no renderer, so it runs on any thread. Halving comes
// before converting, so that only one full-size picture is held at a time.
Decoded decode(const std::string& file, std::uint32_t format, double scale) {
  if (scale < 1) {
    // The build's half-size copy, where it made one: a quarter of the decoding.
    const std::string half = half_page_file(file);
    std::error_code ec;
    if (std::filesystem::exists(half, ec)) {
      Decoded d = decode(half, format, 1);
      if (d.image) return d;  // a copy that cannot be read: the page itself, halved
    }
  }
  Decoded d;
  if (decode_png(file, format, scale, d)) return d;
  SurfacePtr image(IMG_Load(file.c_str()));
  if (image && image->format->BytesPerPixel != 4)  // linear stretching wants 32 bits
    image.reset(SDL_ConvertSurfaceFormat(image.get(), format, 0));
  if (!image) {
    d.error = file + ": cannot load the atlas image: " + IMG_GetError();
    return d;
  }
  if (scale < 1) {
    image = halved_page(image.get(), d.error);
    if (!image) {
      d.error = file + ": " + d.error;
      return d;
    }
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
  s.page = Page{s.texture.get(), scale, image->w, image->h, {}};
  void* pixels = nullptr;
  int pitch = 0;
  if (streaming_ && SDL_LockTexture(s.texture.get(), nullptr, &pixels, &pitch) == 0) {
    // A software renderer's texture is a picture in memory that stays put.
    s.page.pixels = PixelRows{static_cast<std::uint8_t*>(pixels), pitch, image->w, image->h};
    SDL_UnlockTexture(s.texture.get());
  }
}

struct SdlAtlasPages::Job {
  int index;
  double scale;
  std::string file;
  Decoded result;
};

struct SdlAtlasPages::Batch {
  std::vector<Job> jobs;
  std::atomic<bool> done{false};
  std::thread thread;
  ~Batch() {
    if (thread.joinable()) thread.join();
  }
};

double SdlAtlasPages::load_scale(int index, double scale) const {
  // Never smaller than what is loaded: another piece may need it.
  const Slot& s = slots_[static_cast<std::size_t>(index)];
  return std::max(scale_for(scale), s.texture ? s.page.scale : 0.0);
}

void SdlAtlasPages::install_all(std::vector<Job>& jobs) {
  for (Job& j : jobs) {
    Slot& s = slots_[static_cast<std::size_t>(j.index)];
    if (!j.result.image) {
      if (!still_arriving(j.file)) {
        warn_once(j.result.error);
        s.failed = true;
      }
    } else if (!s.texture || s.page.scale < j.scale) {  // a later load may have come first
      install(j.index, std::move(j.result.image), j.scale);
    }
  }
}

void SdlAtlasPages::collect(bool only_if_done) {
  if (!batch_ || (only_if_done && !batch_->done.load())) return;
  batch_->thread.join();
  const std::shared_ptr<Batch> batch = std::move(batch_);
  install_all(batch->jobs);
}

const SdlAtlasPages::Page* SdlAtlasPages::get(int index, double scale) {
  if (index < 0 || index >= static_cast<int>(slots_.size())) return nullptr;
  Slot& s = slots_[static_cast<std::size_t>(index)];
  if (needs_load(index, scale) && batch_) collect(false);  // it may be on its way
  if (needs_load(index, scale)) {
    std::vector<Job> jobs;
    jobs.push_back(
        {index, load_scale(index, scale), bank_->atlas_files[static_cast<std::size_t>(index)], {}});
    decode_now(jobs);
    install_all(jobs);
  }
  s.last_frame = frame_;
  return s.texture ? &s.page : nullptr;
}

void SdlAtlasPages::note(Wanted& wanted, int atlas, double scale) const {
  if (atlas < 0 || atlas >= static_cast<int>(wanted.size())) return;
  double& w = wanted[static_cast<std::size_t>(atlas)];
  w = std::max(w, scale);
}

void SdlAtlasPages::decode_now(std::vector<Job>& jobs) {
  if (jobs.empty()) return;
  // Decoding is most of a room's start: spread it over the machine's cores.
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t j = next++; j < jobs.size(); j = next++)
      jobs[j].result = decode(jobs[j].file, format_, jobs[j].scale);
  };
  // Two at a time: each holds a full-size picture while it decodes, and
  // more would raise the peak of memory more than they shorten the wait.
  const std::size_t helpers = std::min<std::size_t>({jobs.size(), std::max(1u, cores()), 2}) - 1;
  std::vector<std::thread> threads;
  try {
    for (std::size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
  } catch (const std::system_error&) {
    // no threads here (a browser's page): this one decodes them all
  }
  work();
  for (auto& t : threads) t.join();
}

void SdlAtlasPages::preload(const Wanted& now, const Wanted& later) {
  collect(true);
  std::vector<Job> jobs;
  for (int i = 0; i < static_cast<int>(now.size()); ++i) {
    const double w = now[static_cast<std::size_t>(i)];
    if (w > 0 && needs_load(i, w))
      jobs.push_back({i, load_scale(i, w), bank_->atlas_files[static_cast<std::size_t>(i)], {}});
  }
  if (!jobs.empty() && batch_) collect(false);  // the side decoding may hold some of them
  jobs.erase(std::remove_if(jobs.begin(), jobs.end(),
                            [&](const Job& j) { return !needs_load(j.index, j.scale); }),
             jobs.end());
  decode_now(jobs);
  install_all(jobs);
  for (std::size_t i = 0; i < later.size(); ++i)
    if (later[i] > 0 && slots_[i].texture)
      slots_[i].last_frame = frame_;  // still drawn, if out of sight
      // One batch on the side at a time, and none where there are no threads
      // (a browser's page): those pages load when their pieces come into sight.
#if defined(__EMSCRIPTEN__)
  return;
#endif
  if (batch_ || cores() < 2) return;
  auto batch = std::make_shared<Batch>();
  for (int i = 0; i < static_cast<int>(later.size()); ++i) {
    const double w = std::max(later[static_cast<std::size_t>(i)], now[static_cast<std::size_t>(i)]);
    if (later[static_cast<std::size_t>(i)] > 0 && needs_load(i, w))
      batch->jobs.push_back(
          {i, load_scale(i, w), bank_->atlas_files[static_cast<std::size_t>(i)], {}});
  }
  if (batch->jobs.empty()) return;
  Batch* b = batch.get();
  const std::uint32_t format = format_;
  b->thread = std::thread([b, format] {
    for (Job& j : b->jobs) j.result = decode(j.file, format, j.scale);
    b->done.store(true);
  });
  batch_ = std::move(batch);
}

void SdlAtlasPages::end_frame() {
  ++frame_;
  collect(true);
  for (Slot& s : slots_)
    if (s.texture && frame_ - s.last_frame > kKeepFrames) {
      s.texture.reset();
      s.page = Page{};
    }
}

void SdlAtlasPages::clear() {
  if (batch_) batch_->thread.join();
  batch_.reset();
  for (Slot& s : slots_) {
    s.texture.reset();
    s.page = Page{};
    s.failed = false;
  }
}

}  // namespace hopland
