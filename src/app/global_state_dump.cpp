#include "app/global_state_dump.hpp"

namespace hopland {

void append_global_state(nlohmann::json& dump) {
  // filled in when the game's process-wide state lands
  dump["game_state"] = nlohmann::json::object();
}

}  // namespace hopland
