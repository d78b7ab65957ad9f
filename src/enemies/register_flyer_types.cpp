/*
 * Feeds two tables, flyers and attack walkers, to the functions that register them.
 */
#include "enemies/register_flyer_types.hpp"

#include "enemies/flyer_table.hpp"

namespace hopland {

void register_flyer_types(TypeRegistry& types) {
  register_flyers(types, flyer_table());
  register_attack_walkers(types, attack_walker_table());
}

}  // namespace hopland
