#pragma once

namespace hopland {

// The sound whose pitch a star raises to 1.1 while it lasts; the player's
// damage countdown, the goal and the player's death put it back to 1.
inline constexpr const char* kStarSoundCue = "sfx_star";

}  // namespace hopland
