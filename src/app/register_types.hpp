#pragma once
#include "platform/type_registry.hpp"

namespace hopland {

// Every object type a layout can place, registered by subsystem.
void register_all_types(TypeRegistry& types);

}  // namespace hopland
