/*
 * Opens a URL through SDL; SDL's error text reaches callers that pass `error`.
 */
#include "platform/url_opener.hpp"

#include <SDL.h>

namespace hopland {

bool open_url_with_platform(const std::string& url, std::string* error) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  if (error) *error = SDL_GetError();
  return false;
}

}  // namespace hopland
