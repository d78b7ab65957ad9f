#pragma once
#include "core/game_state.hpp"
#include "platform/instance.hpp"

namespace hopland {

// What an advertising event does to the two ready flags of GameState
// (interstitial_loaded, video_loaded). LevelControl calls it from its
// async_event in every room. False for any other event, which changes
// nothing.
bool apply_ad_event(const AsyncEvent& event, GameState& state);

}  // namespace hopland
