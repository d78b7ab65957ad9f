#pragma once
#include <SDL.h>

#include <string>

#include "platform/sdl/sdl_handles.hpp"

namespace hopland {

// An atlas page at half size, for pieces drawn at half their art size or less
// (the characters, outfits and enemies on a 1280-pixel screen). The build
// writes it beside the page, made by this same function, so the game reads
// the small page where it would otherwise decode the large one and halve it:
// the pixels are the same either way.

// Halves an image in whole pixel pairs (a page's last odd row or column is
// its empty margin), in the image's own 32-bit layout; null with `error` set
// when it cannot.
SurfacePtr halved_page(SDL_Surface* image, std::string& error);

// The file the build writes a page's half-size copy to: "a_0.png" -> "a_0.half.png".
std::string half_page_file(const std::string& page_file);

}  // namespace hopland
