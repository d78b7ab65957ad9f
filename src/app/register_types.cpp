/*
 * Fills one registry with the game's object types by calling each subsystem's registration
 * function in turn. register_all_types keeps no state of its own; everything goes into the
 * registry passed in. A new subsystem needs both its include and its call here, or its types stay
 * unknown to that registry.
 */
#include "app/register_types.hpp"

#include "core/register_core_types.hpp"
#include "enemies/register_enemy_types.hpp"
#include "enemies/register_flyer_types.hpp"
#include "enemies/register_thrower_types.hpp"
#include "frontend/register_frontend_types.hpp"
#include "frontend/register_menu_types.hpp"
#include "frontend/register_world_menu_types.hpp"
#include "level/register_hazard_types.hpp"
#include "level/register_level_types.hpp"
#include "level/register_marker_types.hpp"
#include "levelselect/register_levelselect_types.hpp"
#include "platform/terrain.hpp"
#include "player/register_player_shot_types.hpp"
#include "player/register_player_types.hpp"
#include "player/touch_controls_types.hpp"
#include "results/pause_types.hpp"
#include "results/register_results_types.hpp"
#include "roles/roles.hpp"
#include "services/register_services_types.hpp"
#include "shop/register_shop_types.hpp"

namespace hopland {

// The order of calls shows outside this function: object_pictures walks the types by id, in
// registration order, and new tiles in the object tileset are numbered in that same order.
void register_all_types(TypeRegistry& types) {
  require_roles(types);
  register_runtime_types(types);
  register_services_types(types);
  register_core_types(types);
  register_marker_types(types);
  register_player_types(types);
  register_player_shot_types(types);
  register_results_types(types);
  register_touch_controls_types(types);
  register_pause_types(types);
  register_level_types(types);
  register_hazard_types(types);
  register_enemy_types(types);
  register_flyer_types(types);
  register_thrower_types(types);
  register_frontend_types(types);
  register_shop_types(types);
  register_world_menu_types(types);
  register_levelselect_types(types);
  register_menu_types(types);
}

}  // namespace hopland
