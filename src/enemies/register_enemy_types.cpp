/*
 * Adds the death effect by class and the walkers from their table's rows.
 */
#include "enemies/register_enemy_types.hpp"

#include "enemies/enemy_death.hpp"
#include "enemies/walker_table.hpp"

namespace hopland {

void register_enemy_types(TypeRegistry& types) {
  types.add<EnemyDeath>("EnemyDeath");
  register_walkers(types, walker_table());
}

}  // namespace hopland
