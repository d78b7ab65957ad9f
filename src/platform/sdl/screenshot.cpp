#include "platform/screenshot.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <optional>

#include "platform/sdl/sdl_frame_renderer.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace hopland {

namespace {
constexpr int kLargestSide = 16384;  // a port beyond this is a layout mistake

bool fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}
}  // namespace

// A software renderer drawing on a surface needs neither a window nor a
// video driver, so this works on a machine without a display. The surface
// is made again whenever the port changes size; the painter (its textures
// belong to the renderer) with it.
struct OffscreenRenderer::Impl {
  const SpriteBank* bank;
  std::filesystem::path data_dir;
  SurfacePtr surface;
  RendererPtr renderer;
  std::optional<SdlFrameRenderer> painter;

  bool resize(int w, int h, std::string* error) {
    if (surface && surface->w == w && surface->h == h) return true;
    painter.reset();
    renderer.reset();
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return fail(error, std::string("cannot make an image: ") + SDL_GetError());
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
      surface.reset();
      return fail(error, std::string("cannot start the renderer: ") + SDL_GetError());
    }
    painter.emplace(renderer.get(), *bank, data_dir, surface.get());
    return true;
  }

  ~Impl() {
    painter.reset();
    renderer.reset();
  }
};

OffscreenRenderer::OffscreenRenderer(const SpriteBank& bank, const std::filesystem::path& data_dir)
    : impl_(std::make_unique<Impl>()) {
  impl_->bank = &bank;
  impl_->data_dir = data_dir;
}

OffscreenRenderer::~OffscreenRenderer() = default;

bool OffscreenRenderer::render(const Frame& frame, std::string* error) {
  int w = frame.port_w, h = frame.port_h;
  if (w <= 0 || h <= 0) {
    w = static_cast<int>(std::lround(frame.view.width()));
    h = static_cast<int>(std::lround(frame.view.height()));
  }
  if (w <= 0 || h <= 0) return fail(error, "the frame has no port or view size to render at");
  if (w > kLargestSide || h > kLargestSide)
    return fail(error, "the port of " + std::to_string(w) + "x" + std::to_string(h) +
                           " is too large to render");
  if (!impl_->resize(w, h, error)) return false;
  SDL_Renderer* r = impl_->renderer.get();
  // The picture is wanted even when the game skipped drawing that frame.
  if (!impl_->painter->render(frame, true)) return fail(error, "the frame could not be drawn");
  SDL_RenderPresent(r);
  return true;
}

bool OffscreenRenderer::save_png(const std::filesystem::path& png, std::string* error) const {
  if (!impl_->surface) return fail(error, "nothing has been rendered yet");
  if (IMG_SavePNG(impl_->surface.get(), png.string().c_str()) != 0)
    return fail(error, png.string() + ": cannot write the PNG: " + IMG_GetError());
  return true;
}

long OffscreenRenderer::text_renders() const {
  return impl_->painter ? impl_->painter->text_cache().renders() : 0;
}

bool save_screenshot(const Frame& frame, const SpriteBank& bank,
                     const std::filesystem::path& data_dir, const std::filesystem::path& png,
                     std::string* error) {
  OffscreenRenderer offscreen(bank, data_dir);
  return offscreen.render(frame, error) && offscreen.save_png(png, error);
}

}  // namespace hopland
