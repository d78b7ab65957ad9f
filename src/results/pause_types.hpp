#pragma once
#include "platform/type_registry.hpp"

namespace hopland {

// The pause icon, the pause menu with its buttons and still copies, and the
// two in-level hints.
void register_pause_types(TypeRegistry& types);

}  // namespace hopland
