#pragma once
#include "platform/type_registry.hpp"

namespace hopland {

// The enemies' object types: the death effect and every ground walker.
void register_enemy_types(TypeRegistry& types);

}  // namespace hopland
