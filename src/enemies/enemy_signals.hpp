#pragma once
#include <vector>

#include "platform/instance.hpp"

namespace hopland {

class Room;

// What the pause menu keeps on screen as still pictures: every visible,
// active enemy and death effect, in id order.
std::vector<Instance*> enemy_pictures(Room& room);

}  // namespace hopland
