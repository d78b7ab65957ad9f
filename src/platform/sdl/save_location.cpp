/*
 * Asks SDL for the folder and copies the path before freeing SDL's string.
 */
#include "platform/save_location.hpp"

#include <SDL.h>

namespace hopland {

std::filesystem::path default_save_dir() {
  char* path = SDL_GetPrefPath("Hopland", "Hopland");
  if (!path) return {};
  std::filesystem::path out(path);
  SDL_free(path);
  return out;
}

}  // namespace hopland
