/*
 * Shared helpers for pickups: sound, coin credit, player lookup and a fallback collision box.
 */
#include "level/pickup_effects.hpp"

#include "core/game_state.hpp"
#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "platform/audio.hpp"
#include "player/player.hpp"

namespace hopland {

namespace {
constexpr double kPointsPerCoin = 100;
}  // namespace

void restart_sound(Audio& audio, const std::string& sound) {
  audio.stop(sound);
  audio.play(sound, false);
}

void count_coin(const Instance& by) {
  game_state().coins += kCoinsPerCoin;
  game_state().score += kPointsPerCoin;
  // The run's totals change in memory; the wallet goes through the save store, held open until
  // this function returns.
  SaveStore::Opening save(save_store(by));
  add_money(save.store(), kCoinsPerCoin);
}

Player* as_player(Instance& other) {
  return other.is(Kind::Player) ? dynamic_cast<Player*>(&other) : nullptr;
}

void ensure_box(Instance& inst, const Box& box) {
  // A box that is already set is kept, as is the sprite's own.
  if (inst.sprite == kNoSprite && !inst.local_box) inst.local_box = box;
}

}  // namespace hopland
