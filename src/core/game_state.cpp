#include "core/game_state.hpp"

namespace hopland {

GameState& game_state() {
  // A function-local instance is built on first use, so no other static
  // object can reach it before it exists.
  static GameState state;
  return state;
}

void reset_game_state() { game_state() = GameState{}; }

}  // namespace hopland
