#pragma once
#include <functional>

#include "platform/game.hpp"
#include "platform/window_app.hpp"

namespace hopland {

// Hands the window's loop to the browser page, which calls its pass once
// per animation frame. A page being hidden or left tells the game at once
// (a level pauses, the save is written) and copies the save folder to the
// browser's lasting storage; `finish` runs when the loop is over and gives
// the run's exit status. The page's script may read the game's state as
// the headless runner dumps it. `arrived` runs each time one of the page's
// data packages has landed, `failed` when one has not come after a few tries
// (the page asks for it again when its `Module.hoplandRetry` is called).
// Returns at once.
void run_on_page(WindowLoop& loop, const Game& game, std::function<void()> arrived,
                 std::function<void()> failed, std::function<int()> finish);

// Whether a room's first pages are loaded before it starts; an address
// ending in "#cold" turns it off, to measure what it saves.
bool page_warms_rooms();

// The size the page gives the game's canvas, in CSS pixels.
void page_canvas_size(int& width, int& height);

}  // namespace hopland
