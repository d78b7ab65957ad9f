#pragma once
#include <functional>

#include "platform/window_app.hpp"

namespace hopland {

// Hands the window's loop to the browser page, which calls its pass once
// per animation frame. A page being hidden or left tells the game at once
// (a level pauses, the save is written) and copies the save folder to the
// browser's lasting storage; `finish` runs when the loop is over and gives
// the run's exit status. Returns at once.
void run_on_page(WindowLoop& loop, std::function<int()> finish);

}  // namespace hopland
