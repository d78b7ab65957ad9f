#pragma once
#include <span>

#include "enemies/attack_walker.hpp"
#include "enemies/flyer.hpp"
#include "platform/type_registry.hpp"

namespace hopland {

// Every flying enemy of the game, one row each.
std::span<const FlyerRow> flyer_table();
// The six walkers that strike back, one row each.
std::span<const AttackWalkerRow> attack_walker_table();

// One object type per row and one per attack form; the rows must outlive
// the registry.
void register_flyers(TypeRegistry& types, std::span<const FlyerRow> rows);
void register_attack_walkers(TypeRegistry& types, std::span<const AttackWalkerRow> rows);

}  // namespace hopland
