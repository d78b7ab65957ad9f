/*
 * Shrinks an atlas page to half size by linear stretching and derives the name of the file holding
 * that copy.
 */
#include "platform/sdl/page_halving.hpp"

#include <algorithm>

namespace hopland {

SurfacePtr halved_page(SDL_Surface* image, std::string& error) {
  const int w = std::max(1, image->w / 2), h = std::max(1, image->h / 2);
  // Width 5 gives w = 2 and reads columns 0 to 3; width 1 gives w = 1, and min keeps the read
  // inside the image.
  const SDL_Rect pairs{0, 0, std::min(image->w, 2 * w), std::min(image->h, 2 * h)};
  SurfacePtr half(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, image->format->format));
  if (!half || SDL_SoftStretchLinear(image, &pairs, half.get(), nullptr) != 0) {
    error = std::string("cannot halve the atlas image: ") + SDL_GetError();
    return nullptr;
  }
  return half;
}

std::string half_page_file(const std::string& page_file) {
  const std::string ext = ".png";
  if (page_file.size() > ext.size() && page_file.ends_with(ext))
    return page_file.substr(0, page_file.size() - ext.size()) + ".half.png";
  return page_file + ".half.png";
}

}  // namespace hopland
