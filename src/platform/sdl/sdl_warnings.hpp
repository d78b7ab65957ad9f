#pragma once
#include <string>

namespace hopland {

// Tells the player's console about a fault in the art or fonts once per run,
// however many frames or screenshots meet it again.
void warn_once(const std::string& message);

}  // namespace hopland
