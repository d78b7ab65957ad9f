#pragma once
#include <span>

#include "enemies/walker_row.hpp"
#include "platform/type_registry.hpp"

namespace hopland {

// Every ground walker of the game, one row each.
std::span<const WalkerRow> walker_table();

// Registers one object type per row; the rows must outlive the registry.
void register_walkers(TypeRegistry& types, std::span<const WalkerRow> rows);

}  // namespace hopland
