#pragma once
#include <string>

#include "platform/geometry.hpp"
#include "platform/instance.hpp"

namespace hopland {

// What one coin adds to the level's coins and to the wallet.
inline constexpr double kCoinsPerCoin = 5;

class Player;

inline constexpr const char* kCoinSound = "sfx_coin";

// Stops the sound wherever it is playing and plays it from the start, so
// coins taken in quick succession each ring from the beginning.
void restart_sound(Audio& audio, const std::string& sound);

// One coin's worth: 5 coins and 100 points for the run, and 5 coins in the
// wallet at once, so a coin is kept even when the player dies afterwards.
void count_coin(const Instance& by);

// The Player an overlapping object is, or null for anything else.
[[nodiscard]] Player* as_player(Instance& other);

// Gives an object without art (a test, a sprite not drawn yet) the collision
// box its art would have, so it still works; it just draws nothing.
void ensure_box(Instance& inst, const Box& box);

}  // namespace hopland
