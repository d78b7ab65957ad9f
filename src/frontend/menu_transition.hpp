#pragma once
#include <string>

#include "platform/instance.hpp"

namespace hopland {

// Starts the fade to `room` from a menu button. A second tap while the
// screen already fades changes nothing: the first target stands.
// Returns whether a new fade started.
bool start_menu_transition(Instance& self, const std::string& room);

}  // namespace hopland
