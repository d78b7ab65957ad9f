#pragma once

namespace hopland {

class Room;

// What a level still holds: the coins lying about or waiting in coin
// blocks, and the stars lying about or waiting in star bricks. Counted at
// the level's start and again later, the difference is what the player took.
struct LevelHoldings {
  int coins = 0;
  int stars = 0;
};
[[nodiscard]] LevelHoldings count_holdings(const Room& room);

// The figures the pause menu shows: coins taken of all the level's coins,
// stars found of its stars, and the time played (pauses left out).
struct LevelFigures {
  double coins_taken = 0, coins_total = 0;
  int stars_found = 0, stars_total = 0;
  double seconds = 0;
};

}  // namespace hopland
