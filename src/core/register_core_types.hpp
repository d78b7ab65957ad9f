#pragma once
#include "platform/type_registry.hpp"

namespace hopland {

// The game shell's object types: start-up, transitions and fades, the
// backdrop and shader markers, the phone display, music and mute, the
// frame-skip governor, and the placeholder room furniture.
void register_core_types(TypeRegistry& types);

}  // namespace hopland
