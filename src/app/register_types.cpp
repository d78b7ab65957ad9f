#include "app/register_types.hpp"

#include "level/register_level_types.hpp"
#include "level/register_marker_types.hpp"
#include "core/register_core_types.hpp"
#include "enemies/register_enemy_types.hpp"
#include "frontend/register_frontend_types.hpp"
#include "platform/terrain.hpp"
#include "services/register_services_types.hpp"
#include "player/register_player_shot_types.hpp"
#include "player/register_player_types.hpp"
#include "results/register_results_types.hpp"

namespace hopland {

void register_all_types(TypeRegistry& types) {
  register_runtime_types(types);
  register_services_types(types);
  register_core_types(types);
  register_marker_types(types);
  register_player_types(types);
  register_player_shot_types(types);
  register_results_types(types);
  register_level_types(types);
  register_enemy_types(types);
  register_frontend_types(types);
}

}  // namespace hopland
