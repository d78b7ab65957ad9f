/*
 * Turns a world number into its achievement or leaderboard name, with one range check serving both
 * lookups.
 */
#include "services/service_ids.hpp"

#include <stdexcept>

namespace hopland::service_id {

namespace {
constexpr std::array<std::string_view, 6> kWorldAchievements = {
    "ACH_WORLD1", "ACH_WORLD2", "ACH_WORLD3", "ACH_WORLD4", "ACH_WORLD5", "ACH_WORLD6"};

int world_index(int world) {
  if (world < 1 || world > 6) throw std::out_of_range("world " + std::to_string(world));
  return world - 1;
}
}  // namespace

std::string_view world_achievement(int world) {
  return kWorldAchievements[static_cast<std::size_t>(world_index(world))];
}

std::string_view world_leaderboard(int world) {
  // The + 1 steps over LB_COINS at index 0: world 1 gives 0 + 1, LB_WORLD1.
  return kLeaderboards[static_cast<std::size_t>(world_index(world)) + 1];
}

}  // namespace hopland::service_id
