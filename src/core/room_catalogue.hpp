#pragma once
#include <string>
#include <vector>

namespace hopland {

// Every room of the game in room order: StartRoom, the menus, the five
// tutorials and the thirty levels.
const std::vector<std::string>& room_catalogue();

}  // namespace hopland
