/*
 * Copies chosen game_state() values into a dump: five grouped under "game_state", with score and
 * lives as top-level keys, overwriting any keys of those names.
 */
#include "app/global_state_dump.hpp"

#include "core/game_state.hpp"

namespace hopland {

void append_global_state(nlohmann::json& dump) {
  const GameState& g = game_state();
  dump["game_state"] = {{"pausa", g.pausa},
                        {"coins", g.coins},
                        {"games", g.games},
                        {"interstitial_loaded", g.interstitial_loaded},
                        {"video_loaded", g.video_loaded}};
  dump["score"] = g.score;
  dump["lives"] = g.lives;
}

}  // namespace hopland
