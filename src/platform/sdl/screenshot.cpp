#include "platform/screenshot.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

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

bool save_screenshot(const Frame& frame, const SpriteBank& bank,
                     const std::filesystem::path& data_dir, const std::filesystem::path& png,
                     std::string* error) {
  int w = frame.port_w, h = frame.port_h;
  if (w <= 0 || h <= 0) {
    w = static_cast<int>(std::lround(frame.view.width()));
    h = static_cast<int>(std::lround(frame.view.height()));
  }
  if (w <= 0 || h <= 0) return fail(error, "the frame has no port or view size to render at");
  if (w > kLargestSide || h > kLargestSide)
    return fail(error, "the port of " + std::to_string(w) + "x" + std::to_string(h) +
                           " is too large to render");

  // A software renderer drawing on a surface needs neither a window nor a
  // video driver, so screenshots work on a machine without a display.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return fail(error, std::string("cannot make an image: ") + SDL_GetError());
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) return fail(error, std::string("cannot start the renderer: ") + SDL_GetError());
  {
    SdlFrameRenderer painter(renderer.get(), bank, data_dir);
    // The picture is wanted even when the game skipped drawing that frame.
    Frame shown = frame;
    shown.drawn = true;
    if (!painter.render(shown)) return fail(error, "the frame could not be drawn");
    SDL_RenderPresent(renderer.get());
  }  // the painter's textures belong to the renderer and go first
  renderer.reset();
  if (IMG_SavePNG(surface.get(), png.string().c_str()) != 0)
    return fail(error, png.string() + ": cannot write the PNG: " + IMG_GetError());
  return true;
}

}  // namespace hopland
