/*
 * Tallies a room's coins and stars in one pass over its instances, comparing type ids rather than
 * names.
 */
#include "level/level_figures.hpp"

#include "core/created_types.hpp"
#include "platform/game.hpp"
#include "platform/room.hpp"

namespace hopland {

LevelHoldings count_holdings(const Room& room) {
  const TypeRegistry& types = room.game().types();
  const auto coin = types.find(created_type::kCoin),
             coin_block = types.find(created_type::kCoinBlock);
  const auto star = types.find(created_type::kStar),
             star_brick = types.find(created_type::kStarBrick);
  LevelHoldings h;
  for (const Instance* inst : room.everything()) {
    // A removed instance can still be listed; counting it would hide a coin just taken.
    if (inst->removed()) continue;
    const auto t = inst->type();
    // A type that is not registered matches no instance.
    if (t == coin || t == coin_block) ++h.coins;
    if (t == star || t == star_brick) ++h.stars;
  }
  return h;
}

}  // namespace hopland
