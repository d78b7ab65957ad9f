#pragma once

namespace hopland {

// The cue a collected star sounds, at the pitch of 1.1 it keeps while the
// invincibility lasts; the player's damage countdown, the goal and the
// player's death put it back to 1.
inline constexpr const char* kStarSoundCue = "sfx_star";

}  // namespace hopland
