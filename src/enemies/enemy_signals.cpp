/*
 * Filters the room's instances into a new list, keeping the room's order.
 */
#include "enemies/enemy_signals.hpp"

#include "core/created_types.hpp"
#include "platform/room.hpp"

namespace hopland {

std::vector<Instance*> enemy_pictures(Room& room) {
  std::vector<Instance*> out;
  // Empty when the type is not registered; the list then holds enemies alone.
  const auto death_type = room.game().types().find(created_type::kEnemyDeath);
  for (Instance* inst : room.everything()) {
    if (!inst->active() || inst->removed() || !inst->visible) continue;
    if (inst->is(Kind::Enemy) || (death_type && inst->type() == *death_type)) out.push_back(inst);
  }
  return out;
}

}  // namespace hopland
