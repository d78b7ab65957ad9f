#pragma once
#include <string_view>

#include "core/game_state.hpp"

namespace hopland {

// The advertising service tells every room when an interstitial or a
// rewarded video becomes ready or is used up; the two ready flags of the
// game state follow those events. Returns whether the event was one of them.
bool apply_ad_event(GameState& state, std::string_view event);

}  // namespace hopland
