#pragma once
#include "platform/type_registry.hpp"

namespace hopland {

// The throwers and every enemy projectile, the plant and the mole in each of
// their forms, and the companion pet.
void register_thrower_types(TypeRegistry& types);

}  // namespace hopland
