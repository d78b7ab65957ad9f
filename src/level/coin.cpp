#include "level/coin.hpp"

#include <cmath>

#include "level/pickup_effects.hpp"

namespace hopland {

namespace {
constexpr double kCoinSpin = 0.2;
constexpr double kPopSpeed = 0.4;
}  // namespace

void Coin::create() {
  frame_speed = kCoinSpin;
  // Neighbouring coins are a step apart in their spin, so a row of them
  // ripples instead of turning in lockstep.
  if (const int n = frame_count(); n > 0)
    frame = ((static_cast<int>(std::floor(x / 64)) % n) + n) % n;
  ensure_box(*this, {10, 10, 54, 54});
  contact_kinds = bit(Kind::Player) | bit(Kind::Fireball);
}

void Coin::contact(Instance&) {
  restart_sound(audio(), kCoinSound);
  remove();
  count_coin(*this);
}

void CoinPop::create() {
  frame = 0;
  frame_speed = kPopSpeed;
  count_coin(*this);
  // Without art the animation never ends; nothing is left to show then.
  if (sprite == kNoSprite) remove();
}

}  // namespace hopland
