/*
 * Declares the call that adds the player to a registry.
 */
#pragma once
#include "platform/type_registry.hpp"

namespace hopland {

void register_player_types(TypeRegistry& types);

}  // namespace hopland
