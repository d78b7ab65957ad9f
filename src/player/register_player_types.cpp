/*
 * Registers Player with the type registry under its own kind.
 */
#include "player/register_player_types.hpp"

#include "player/player.hpp"

namespace hopland {

void register_player_types(TypeRegistry& types) { types.add<Player>("Player", Kind::Player); }

}  // namespace hopland
