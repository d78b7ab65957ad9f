/*
 * Finds an object's role by a dynamic_cast across from Instance, since the roles cast to here do
 * not derive from it. An object without the role gives null, which require_roles uses as its test
 * for each kind and classic_mode as its way to a default.
 */
#include "roles/roles.hpp"

#include "platform/room.hpp"
#include "platform/type_registry.hpp"
#include "roles/carrier.hpp"
#include "roles/enemy.hpp"
#include "roles/hurtable.hpp"
#include "roles/play_mode.hpp"
#include "roles/steered.hpp"
#include "roles/strikable.hpp"

namespace hopland {

Hurtable* as_hurtable(Instance& inst) { return dynamic_cast<Hurtable*>(&inst); }
Steered* as_steered(Instance& inst) { return dynamic_cast<Steered*>(&inst); }
Strikable* as_strikable(Instance& inst) { return dynamic_cast<Strikable*>(&inst); }
Carrier* as_carrier(Instance& inst) { return dynamic_cast<Carrier*>(&inst); }
PlayMode* as_play_mode(Instance& inst) { return dynamic_cast<PlayMode*>(&inst); }

bool classic_mode(const Room& room) {
  Instance* control = room.first(Kind::LevelControl);
  // Null without a controller and also for one that lacks the role; either way the result is
  // false.
  const PlayMode* mode = control ? as_play_mode(*control) : nullptr;
  return mode && mode->classic();
}

// Call it before the types are registered, as it binds later registrations only.
void require_roles(TypeRegistry& types) {
  types.require(Kind::Player, "Hurtable", [](Instance& i) { return as_hurtable(i) != nullptr; });
  types.require(Kind::Player, "Steered", [](Instance& i) { return as_steered(i) != nullptr; });
  types.require(Kind::Enemy, "an Enemy", [](Instance& i) { return as_enemy(i) != nullptr; });
  types.require(Kind::Block, "Strikable", [](Instance& i) { return as_strikable(i) != nullptr; });
  for (Kind k : {Kind::MovingPlatformH, Kind::MovingPlatformV})
    types.require(k, "a Carrier", [](Instance& i) { return as_carrier(i) != nullptr; });
  types.require(Kind::LevelControl, "a PlayMode",
                [](Instance& i) { return as_play_mode(i) != nullptr; });
}

}  // namespace hopland
