#pragma once
#include "platform/type_registry.hpp"

namespace hopland {

// The level select: its tiles and their stars, the drag scroller and the
// back button.
void register_levelselect_types(TypeRegistry& types);

}  // namespace hopland
