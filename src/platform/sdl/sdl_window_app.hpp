#pragma once
#include <SDL.h>

#include "platform/canvas.hpp"
#include "platform/sdl/sdl_input_feeder.hpp"

namespace hopland {

// F11, or Alt with Enter: the window goes full screen or back.
bool is_fullscreen_toggle(const SDL_KeyboardEvent& key);
void toggle_fullscreen(SDL_Window* window);

// How a position in the window maps to the screen layer of `frame`.
PointerMapping pointer_mapping(SDL_Window* window, const Frame& frame);

}  // namespace hopland
