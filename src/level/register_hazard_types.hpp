#pragma once
#include "platform/type_registry.hpp"

namespace hopland {

// Springs, moving platforms, saws, deadly zones, laser barriers and their
// switch, and the bee's falling spike.
void register_hazard_types(TypeRegistry& types);

}  // namespace hopland
