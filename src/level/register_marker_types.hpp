/*
 * Declares the call that adds the level markers to a registry.
 */
#pragma once
#include "platform/type_registry.hpp"

namespace hopland {

void register_marker_types(TypeRegistry& types);

}  // namespace hopland
