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
// A view that follows the player keeps the player's feet low on the screen
// (kMobileFeetAt of the view's height from the top), so the ground is in the
// lower part of a short phone view and a full jump still shows above the
// head. A view that the room's own fitter shaped already is left alone.
void scrMobileDisplay(Room& room, const PlatformInfo& platform);

inline constexpr double kMobileViewWidth = 640;
inline constexpr double kMobileFeetAt = 0.72;

// Where a laid-out screen stands in a view of another shape: the spare
// room goes above it (it rests on the display's bottom edge, where its
// ground is) or is shared above and below.
enum class LayoutAnchor { Bottom, Middle };

// Shows the whole layout (layout_w x layout_h from the room's top-left) at
// the display's shape: the view is as large as the layout in one direction
// and larger in the other, the layout centred across and anchored along.
// Every element laid out inside the layout stays on the screen; what the
// wider or taller view shows beyond it is for the backdrop to fill. Marks
// the view as fitted. False (and nothing changed) without a display size.
bool fit_layout_to_display(Room& room, const PlatformInfo& platform, double layout_w,
                           double layout_h, LayoutAnchor anchor);

}  // namespace hopland
