#pragma once
#include "platform/type_registry.hpp"

namespace hopland {

// The touch controls set-up and the on-screen buttons of both layouts.
void register_touch_controls_types(TypeRegistry& types);

}  // namespace hopland
