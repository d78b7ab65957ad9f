/*
 * Holds the expectations for worlds and levels as plain data, built on first use and shared by
 * reference. Each level row carries a world number, and world_row() turns that number into the row
 * with the backdrop, tiles, enemies and limits that apply. The tests that walk level_rows() thus
 * get the level's own demands directly and the shared ones by one lookup. The rows are filled by
 * position, so the order of the struct members is part of the table's format.
 */
#pragma once
// Every laid-out level of the game in one table: the worlds with what they
// look like and who lives there, and one row per level with its recorded
// session's length and what the level must hold. A new world adds one world
// row and its level rows; the layout, build and replay checks and the
// whole-game runs pick them up from here.
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace hopland::test {

// What the levels of one world have in common. A new member belongs at the end with a default
// value, or each existing row would have to be changed to match.
struct WorldRow {
  int number;                     // 0 for the tutorials, which belong to no world
  const char* name;               // for the test names: "Grassland", "Desert" ...
  const char* backdrop;           // the room's backdrop property
  const char* tiles;              // the sprite every tile layer uses
  // Only enemies are listed here; blocks, platforms, saws and other objects are left out.
  std::set<std::string> enemies;  // the only enemies that live there
  int min_walkers;                // enemies at the start, at least
  // Counted in tiles, not room units: 120 tiles are 7680 units.
  int min_width_tiles;            // 64-unit tiles
  int min_coins;
  // The default lets a row leave its last value out. The Mine alone sets it, to 240 tiles or 15360
  // units.
  int max_width_tiles = 200;
};
// GoogleTest finds this overload through the namespace and prints the world's name for a failing
// parameter, where it would otherwise dump the struct's bytes.
inline void PrintTo(const WorldRow& w, std::ostream* os) { *os << w.name; }

// What is particular to one level. The strings are literals, so the bare pointers stay valid for
// the whole run.
struct LevelRow {
  const char* room;
  // Matches WorldRow::number and is not an index into world_rows(), even though the two agree at
  // present.
  int world;
  // Belongs to one recording: when a session is recorded again, this length has to be updated with
  // it.
  long frames;                       // the replay's length: a little past the goal's touch
  // A minimum, not a full list, and not limited to the world's enemies: Level23 names MoleAppear
  // and PlantIdle, which are absent from the Mine's set.
  std::vector<const char*> teaches;  // types the level must hold
};
// Same purpose as the overload for worlds: a failing level shows up by its room name.
inline void PrintTo(const LevelRow& c, std::ostream* os) { *os << c.room; }

// The rows live in a function-local static, so they are built once, on the first call, and are
// ready even when tests are registered during static initialisation. References into them stay
// good until the program ends.
inline const std::vector<WorldRow>& world_rows() {
  // Kept apart because the tutorials and Grassland share it; a change here affects both rows.
  static const std::set<std::string> grass{"Snail",  "BlueSnail", "Slime",  "Slime2",
                                           "Shroom", "Shroom2",   "Turtle", "Piranha"};
  // Reading the first row by position: number 0, at least 2 walkers, at least 120 tiles wide, at
  // least 20 coins, and the default maximum of 200 tiles.
  static const std::vector<WorldRow> rows{
      {0, "Tutorials", "backdrop_grass", "tiles_grass", grass, 2, 120, 20},
      {1, "Grassland", "backdrop_grass", "tiles_grass", grass, 2, 120, 40},
      {2,
       "Desert",
       "backdrop_desert",
       "tiles_desert",
       {"Mummy", "Skeleton", "Skeleton2", "Scorpion", "Beetle", "Vulture"},
       8,
       130,
       40},
      {3,
       "Snow",
       "backdrop_snow",
       "tiles_snow",
       {"Penguin", "PinkPenguin", "Boar", "Yeti"},
       6,
       130,
       40},
      {4,
       "Valley",
       "backdrop_prehistoric",
       "tiles_prehistoric",
       {"PrehistoricMan", "PrehistoricMan2", "Triceratops", "Kong", "TRex", "Pterosaur"},
       8,
       130,
       40},
      // The mine goes deeper than the surface and its levels are the longest yet.
      {5,
       "Mine",
       "backdrop_mine",
       "tiles_mine",
       {"Rat", "Golem", "Golem2", "Bat", "Bat2", "Miner"},
       9,
       170,
       40,
       240},
      {6,
       "Base",
       "backdrop_alien",
       "tiles_alien",
       {"Warrior", "Warrior2", "AlienFireball", "Spike"},
       8,
       150,
       40},
  };
  return rows;
}

// Searches by number, so the order of the rows does not matter to levels that name an existing
// world. For Level7, with world 2, it returns the Desert row.
inline const WorldRow& world_row(int number) {
  for (const WorldRow& w : world_rows())
    if (w.number == number) return w;
  // A number that no row has gives the first row, the tutorials, and raises no error. A mistyped
  // world therefore shows up as a wrong backdrop or wrong enemies, so the tutorials must stay
  // first for this to hold.
  return world_rows().front();
}

// One row per level, grouped by world. Tutorial1 has no row, since its layout, build and replay
// are covered by a test file of its own.
inline const std::vector<LevelRow>& level_rows() {
  // Each row reads room, world, frames, required types: Level1 belongs to world 1, replays for
  // 1908 frames and must hold StarBrick, Brick, Shroom and Turtle. Type names must match the
  // registered ones letter for letter, as they are compared as text.
  static const std::vector<LevelRow> rows{
      {"Tutorial2", 0, 1645, {"Snail", "Slime", "CoinBlock"}},
      {"Tutorial3",
       0,
       1791,
       {"CoinBlock", "Brick", "HardBrick", "PowerUpBrick", "PowerUpCoinBlock", "ShootBrick",
        "Slime"}},
      {"Tutorial4", 0, 1634, {"FallingBrick", "Snail"}},
      {"Tutorial5",
       0,
       1585,
       {"Spring", "Turtle", "Piranha", "Shroom", "StarBrick", "FallingBrick"}},

      {"Level1", 1, 1908, {"StarBrick", "Brick", "Shroom", "Turtle"}},
      {"Level2", 1, 1923, {"StarBrick", "BlueSnail", "FallingBrick"}},
      {"Level3", 1, 1803, {"StarBrick", "Shroom2", "Slime2", "Turtle", "FallingBrick"}},
      {"Level4", 1, 1886, {"StarBrick", "Piranha", "Turtle", "Slime2", "Shroom2"}},
      {"Level5", 1, 2047, {"StarBrick", "HardBrick", "Piranha", "Turtle", "FallingBrick"}},

      {"Level6",
       2,
       1874,
       {"Mummy", "Skeleton", "Vulture", "Spring", "MovingPlatformH", "StarBrick"}},
      {"Level7",
       2,
       2623,
       {"Skeleton", "Skeleton2", "Scorpion", "Vulture", "MovingSawH", "MovingPlatformH",
        "FallingBrick", "ExtraLife", "StarBrick"}},
      {"Level8",
       2,
       2100,
       {"Beetle", "Scorpion", "Vulture", "MovingSawV", "MovingPlatformH", "FallingBrick",
        "StarBrick"}},
      {"Level9",
       2,
       2375,
       {"Skeleton", "Skeleton2", "Beetle", "Scorpion", "Vulture", "Torch", "Spring", "MovingSawH",
        "MovingSawV", "FallingBrick", "StarBrick"}},
      {"Level10",
       2,
       2015,
       {"Mummy", "Skeleton", "Skeleton2", "Beetle", "Scorpion", "Vulture", "Torch", "Spring",
        "MovingSawH", "MovingSawV", "MovingPlatformH", "FallingBrick", "StarBrick"}},

      {"Level11",
       3,
       1758,
       {"Penguin", "PinkPenguin", "Boar", "Spring", "MovingPlatformH", "StarBrick"}},
      {"Level12",
       3,
       2000,
       {"Boar", "Yeti", "FallingBrick", "MovingSawH", "MovingPlatformH", "StarBrick"}},
      {"Level13",
       3,
       1860,
       {"Yeti", "Boar", "Spring", "MovingPlatformV", "MovingSawV", "StarBrick"}},
      {"Level14",
       3,
       1950,
       {"Yeti", "Boar", "FallingBrick", "MovingSawH", "MovingSawV", "MovingPlatformV",
        "StarBrick"}},
      {"Level15",
       3,
       1800,
       {"Yeti", "Boar", "Spring", "FallingBrick", "MovingSawH", "MovingSawV", "StarBrick"}},

      {"Level16", 4, 1820, {"PrehistoricMan", "Triceratops", "Pterosaur", "Spring", "StarBrick"}},
      {"Level17",
       4,
       2150,
       {"Kong", "PrehistoricMan2", "Pterosaur", "MovingPlatformH", "StarBrick"}},
      {"Level18",
       4,
       2030,
       {"TRex", "PrehistoricMan", "PrehistoricMan2", "Triceratops", "Pterosaur", "Spring",
        "MovingSawH", "MovingPlatformH", "StarBrick"}},
      {"Level19",
       4,
       2320,
       {"TRex", "Kong", "Triceratops", "MovingPlatformV", "MovingSawH", "MovingSawV", "StarBrick"}},
      {"Level20",
       4,
       2316,
       {"TRex", "Kong", "PrehistoricMan2", "Pterosaur", "MovingPlatformV", "MovingPlatformH",
        "MovingSawH", "MovingSawV", "StarBrick"}},

      {"Level21",
       5,
       2450,
       {"Rat", "Bat", "Torch", "MovingPlatformV", "Instadeath", "Spring", "StarBrick"}},
      {"Level22",
       5,
       2090,
       {"Miner", "Golem2", "Rat", "Bat", "FallingBrick", "MovingPlatformV", "Spring", "StarBrick"}},
      {"Level23",
       5,
       2100,
       {"Golem", "MoleAppear", "PlantIdle", "Golem2", "Rat", "Bat", "Bat2", "MovingPlatformV",
        "FallingBrick", "Spring", "StarBrick"}},
      {"Level24",
       5,
       2970,
       {"Bat2", "Miner", "Golem", "Golem2", "Rat", "MoleAppear", "Pet", "MovingPlatformH",
        "MovingPlatformV", "FallingBrick", "Spring", "StarBrick"}},
      {"Level25",
       5,
       3817,
       {"Rat", "Miner", "Golem", "Golem2", "Bat", "Bat2", "MoleAppear", "MovingPlatformH",
        "MovingPlatformV", "FallingBrick", "Spring", "StarBrick"}},

      {"Level26", 6, 1631, {"Warrior", "Laser", "DeactivateLaser", "MovingPlatformH", "StarBrick"}},
      {"Level27",
       6,
       1803,
       {"Warrior", "Warrior2", "AlienFireball", "LaserCrash", "Laser", "DeactivateLaser",
        "MovingPlatformV", "Spring", "StarBrick"}},
      {"Level28",
       6,
       2604,
       {"Warrior2", "Warrior", "MovingSawH", "MovingSawV", "Instadeath", "LaserCrash", "Laser",
        "DeactivateLaser", "AlienFireball", "Brick", "StarBrick"}},
      {"Level29",
       6,
       1865,
       {"Warrior", "Warrior2", "Spring", "MovingPlatformV", "MovingSawV", "MovingSawH",
        "Instadeath", "Laser", "DeactivateLaser", "AlienFireball", "Spike", "ShootBrick",
        "StarBrick"}},
      {"Level30",
       6,
       2451,
       {"Warrior", "Warrior2", "Spring", "MovingPlatformV", "MovingSawH", "Laser", "LaserCrash",
        "DeactivateLaser", "Spike", "FallingBrick", "StarBrick"}},
  };
  return rows;
}

}  // namespace hopland::test
