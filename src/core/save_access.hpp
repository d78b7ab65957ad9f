#pragma once
#include "core/save_store.hpp"
#include "platform/game.hpp"
#include "platform/instance.hpp"

namespace hopland {

// The game's one save store, which start-up hands to the runtime.
inline SaveStore& save_store(const Game& game) { return game.get<SaveStore>(); }
inline SaveStore& save_store(const Instance& inst) { return inst.game().get<SaveStore>(); }

}  // namespace hopland
