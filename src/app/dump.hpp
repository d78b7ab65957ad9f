#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace hopland {

class Game;

// One frame of the game as JSON: the frame number, the room, the process-wide
// state, the view, every instance with its named fields, and the sounds and
// outside calls since the previous dump. With `only`, the instance list holds
// just the instances of that type (a replay finder reads the player alone,
// every frame, and the whole list would cost it most of its time).
nlohmann::json dump_frame(const Game& game, const std::vector<std::string>& sounds,
                          const std::vector<std::string>& calls, const std::string* only = nullptr);

}  // namespace hopland
