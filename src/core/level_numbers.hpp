#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace hopland {

// How the 35 playable rooms are numbered.
//
//   level room    Tutorial1 .. Tutorial5   Level1 .. Level30
//   level index   k = 1 .. 5 (tutorial)    k = 1 .. 30 (what "classic level" stores)
//   level number  1 .. 5                   k + 5 = 6 .. 35 (what the star keys use)
//   world         none                     ceil(k / 5) = 1 .. 6
//
// Level number 36 is only the placeholder tile after the last level.

inline constexpr int kTutorialCount = 5;
inline constexpr int kLevelRoomCount = 30;
inline constexpr int kLevelsPerWorld = 5;
inline constexpr int kWorldCount = 6;
inline constexpr int kLastLevelNumber = kTutorialCount + kLevelRoomCount;  // 35
inline constexpr int kPlaceholderLevelNumber = kLastLevelNumber + 1;       // 36

struct LevelRoom {
  enum class Kind { Tutorial, Level };
  Kind kind;
  int index;  // k of Tutorial k (1..5) or Level k (1..30)
  bool operator==(const LevelRoom&) const = default;
};

// "Tutorial3" or "Level12" as what it is; nullopt for every other room
// (menus, "Level0", "Level31", "Level07").
[[nodiscard]] std::optional<LevelRoom> parse_level_room(std::string_view room);
[[nodiscard]] bool is_level_room(std::string_view room);

// Room names. The index must be in range (std::out_of_range otherwise).
[[nodiscard]] std::string tutorial_room(int tutorial);  // 1..5
[[nodiscard]] std::string level_room(int level);        // 1..30
[[nodiscard]] std::string world_menu_room(int world);   // 1..6: "World1MenuRoom"
[[nodiscard]] std::string room_name(const LevelRoom& room);

// Level number of a level room; nullopt for any other room.
[[nodiscard]] std::optional<int> level_number_of_room(std::string_view room);
[[nodiscard]] int level_number(const LevelRoom& room);
// The room that plays level number 1..35; nullopt outside (36 included).
[[nodiscard]] std::optional<std::string> room_of_level_number(int level_number);
[[nodiscard]] std::optional<LevelRoom> level_room_of_number(int level_number);

// World of Level k (1..30); nullopt for k outside and for the tutorials.
[[nodiscard]] std::optional<int> world_of_level(int level);
[[nodiscard]] std::optional<int> world_of_level_number(int level_number);
[[nodiscard]] std::optional<int> world_of_room(std::string_view room);
// First and last Level index of world 1..6 (1 and 5 for world 1).
[[nodiscard]] int first_level_of_world(int world);
[[nodiscard]] int last_level_of_world(int world);
[[nodiscard]] bool is_last_level_of_world(int level);

// The save keys a level room keeps its records under, and what finishing
// it writes to "current level" and, in classic mode, to "classic level".
struct RoomKeys {
  std::string star_key;
  std::string best_score_key;
  std::optional<int> world;               // whose world keys apply; none for tutorials
  int next_current_level;                 // the next level number (36 after Level30)
  std::optional<int> next_classic_level;  // none for tutorials and a world's last level
};
[[nodiscard]] std::optional<RoomKeys> room_keys(std::string_view room);

}  // namespace hopland
