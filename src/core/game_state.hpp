#pragma once

namespace hopland {

// The values that survive room changes, and the only process-wide state
// the game has. Every field is a number, as the game's own fields are;
// flags are 0 or 1.
struct GameState {
  double pausa = 0;                // 1 while the game is paused
  double coins = 0;                // coins of the current level or classic run
  double games = 0;                // levels finished since the last interstitial
  double interstitial_loaded = 0;  // 1 when an interstitial is ready
  double video_loaded = 0;         // 1 when a rewarded video is ready
  // The run's two counters, which LevelControl sets at every level start.
  double score = 0;
  double lives = 0;
};

// The one instance, created at first use and kept for the whole process.
GameState& game_state();

// Puts every value back to its start-up value; for tests, which share one
// process and must not see each other's state.
void reset_game_state();

}  // namespace hopland
