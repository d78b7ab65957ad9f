#pragma once
#include <string>

#include "platform/room.hpp"

namespace hopland {

// Creates an object of a type that another part of the game provides, when
// that type is registered; otherwise nothing is created and null comes
// back. The player thus runs in a game that does not have every object yet
// and picks each one up as soon as it is registered.
Instance* create_if_registered(Room& room, const std::string& type, double x, double y);

}  // namespace hopland
