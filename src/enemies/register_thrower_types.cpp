#include "enemies/register_thrower_types.hpp"

#include <array>
#include <string>

#include "enemies/mole.hpp"
#include "enemies/pet.hpp"
#include "enemies/plant.hpp"
#include "enemies/projectile.hpp"
#include "enemies/thrower.hpp"

namespace hopland {

namespace {
// The snowman's frame tests do not look at the animation: its idle art has
// fewer than nine frames, so only the ten-frame throw reaches frames 8 and 9.
// clang-format off
const std::array<ThrowerRow, 2> kThrowers{{
//  type       hp  first wait  every  projectile  from          let go  idle  any anim  idle / throw art                 death form      fallback box
  {"Snowman",  5,   0, 300,    150,   "Snowball", 90, -120,     8,      9,    true,     "snowman_idle", "snowman_throw", "SnowmanDeath", {-60, -250, 60, 0}},
  {"Miner",    5, 100, 200,    200,   "Dynamite", 36,  -67,     3,      5,    false,    "miner_idle",   "miner_throw",   "MinerDeath",   {-48, -180, 48, 0}},
}};
// clang-format on
}  // namespace

std::span<const ThrowerRow> thrower_table() { return kThrowers; }

void register_thrower_types(TypeRegistry& types) {
  for (const ThrowerRow& row : kThrowers)
    types.add(TypeInfo{std::string(row.type), Kind::Enemy, std::nullopt,
                       std::string(row.sprite_idle), false,
                       [&row] { return std::make_unique<Thrower>(row); }});
  types.add<SnowmanDeath>("SnowmanDeath", std::nullopt, std::nullopt, "snowman_dead");
  types.add<MinerDeath>("MinerDeath", std::nullopt, std::nullopt, "miner_dead");
  types.add<Snowball>("Snowball", Kind::Enemy, std::nullopt, "snowball");
  types.add<Rock>("Rock", Kind::Enemy, std::nullopt, "rock");
  types.add<Dynamite>("Dynamite", Kind::Enemy, std::nullopt, "dynamite");
  types.add<AlienFireball>("AlienFireball", Kind::Enemy, std::nullopt, "alien_fireball");
  types.add<Explosion>("Explosion", std::nullopt, std::nullopt, "explosion");

  types.add<PlantIdle>("PlantIdle", std::nullopt, std::nullopt, "plant_idle");
  types.add<PlantAttack>("PlantAttack", std::nullopt, std::nullopt, "plant_attack");
  types.add<PlantHide>("PlantHide", std::nullopt, std::nullopt, "plant_hide");
  types.add<PlantAppear>("PlantAppear", std::nullopt, std::nullopt, "plant_appear");
  types.add<MoleAppear>("MoleAppear", std::nullopt, std::nullopt, "mole_appear");
  types.add<MoleIdle>("MoleIdle", std::nullopt, std::nullopt, "mole_idle");
  types.add<MoleAttack>("MoleAttack", std::nullopt, std::nullopt, "mole_attack");
  types.add<MoleDig>("MoleDig", std::nullopt, std::nullopt, "mole_dig");

  types.add<Pet>("Pet", Kind::Companion, std::nullopt, "yeti_idle");
}

}  // namespace hopland
