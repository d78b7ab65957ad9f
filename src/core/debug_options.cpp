/*
 * Looks up the game's shared DebugOptions, creating and registering it on the first request.
 */
#include "core/debug_options.hpp"

#include <memory>

#include "platform/game.hpp"

namespace hopland {

DebugOptions& debug_options(Game& game) {
  if (DebugOptions* o = game.find<DebugOptions>()) return *o;
  game.provide(std::make_shared<DebugOptions>());
  return game.get<DebugOptions>();
}

}  // namespace hopland
