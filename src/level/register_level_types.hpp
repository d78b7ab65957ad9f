#pragma once
#include "platform/type_registry.hpp"

namespace hopland {

// Blocks, pickups, decorations and the level controller.
void register_level_types(TypeRegistry& types);

}  // namespace hopland
