#include "player/register_player_shot_types.hpp"

#include "player/fireball.hpp"
#include "player/player_death.hpp"

namespace hopland {

namespace {
// A shot flies in front of the terrain and the pickups it passes; the dead
// body falls in front of everything in the level.
constexpr double kShotDepth = -15;
constexpr double kBodyDepth = -30;
}  // namespace

void register_player_shot_types(TypeRegistry& types) {
  types.add<Fireball>("Fireball", Kind::Fireball, kShotDepth);
  types.add<PlayerDeath>("PlayerDeath", std::nullopt, kBodyDepth);
}

}  // namespace hopland
