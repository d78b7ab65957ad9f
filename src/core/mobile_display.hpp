#pragma once
#include "platform/platform_info.hpp"

namespace hopland {

class Game;
class Room;

// The phone's own settings for a game: a double tap stays two taps instead
// of becoming a double click, and the screen never dims or sleeps while the
// game runs. Both are calls to the operating system, recorded with the
// game's outside calls (the headless dump shows them).
void scrMobileSetup(Game& game);

// Shows the room at the display's aspect ratio with a fixed width of 640
// units: the port covers the whole display, the view is 640 units wide and
// as tall as the display's shape makes it, resting on the room's bottom edge.
void scrMobileDisplay(Room& room, const PlatformInfo& platform);

inline constexpr double kMobileViewWidth = 640;

}  // namespace hopland
