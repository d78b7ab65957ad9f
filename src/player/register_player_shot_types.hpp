#pragma once
#include "platform/type_registry.hpp"

namespace hopland {

// The player's shot and its dead body. The Player makes them only when they
// are registered, so a game (or a test) without them still has a player.
void register_player_shot_types(TypeRegistry& types);

}  // namespace hopland
