#pragma once
#include <string>

#include "platform/room.hpp"

namespace hopland {

// Creates an object of a type that another part of the game provides, when
// that type is registered; otherwise nothing is created and null comes
// back. A test world thus runs with only the types it registers.
Instance* create_if_registered(Room& room, const std::string& type, double x, double y);

}  // namespace hopland
