#pragma once
#include "platform/instance.hpp"

namespace hopland {

// What leaving a level through its result panel does to the save, shared by
// the buttons and the offers that lead out of it.

// A classic run is left for the main menu (MenuButton, or "no" to the
// restart question): the world's highscore keeps the plain score if it is
// higher, and the carried score and coins go back to 0, so a resumed run
// replays its level from nothing. `run_over` also ends the run ("classic" 0).
void leave_classic_run(Instance& self, bool run_over);

// A classic replay of the level starts from the score and coins that stood
// at the failure (RestartButton, and a revive).
void carry_run_into_replay(Instance& self);

// The revive reward: the life the death took is given back, the player of
// the restarted level starts at the checkpoint nearest to where it died, and
// a classic run keeps its score and coins.
void revive(Instance& self);

}  // namespace hopland
