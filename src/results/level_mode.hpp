#pragma once
#include <optional>

#include "core/level_numbers.hpp"
#include "platform/instance.hpp"
#include "roles/play_mode.hpp"
#include "roles/steered.hpp"

namespace hopland {

// What the level-end objects need to know about the level being played.
struct PlayedLevel {
  std::optional<LevelRoom> room;  // none outside the 35 level rooms
  int number = 0;                 // level number 1..35, 0 outside
  std::optional<int> world;       // world of Level k; none for the tutorials
  bool world_end = false;         // Level 5, 10, ... 30
};
[[nodiscard]] PlayedLevel played_level(const Instance& self);

// What the room's player carries; nothing without one.
[[nodiscard]] Steered::Power carried_power(const Room& room);
// The stars a level finished now earns: one, one more for a throwing power
// and one more for a hit point the player still has.
[[nodiscard]] int stars_carried(const Room& room);

// The room that opens after a world's last level in classic mode, and the
// world its menu button leads to next: the next world's menu, and after
// world 6 the main menu, with world 6 staying the last world.
[[nodiscard]] std::string room_after_world(int world);
[[nodiscard]] int last_world_after(int world);

// Starts a room change through a fade.
void start_transition(Instance& self, const std::string& room);

// The text of a number as the result screens and dialogs show it: whole
// numbers without a fraction.
[[nodiscard]] std::string number_text(double value);

}  // namespace hopland
