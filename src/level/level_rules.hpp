#pragma once
// The rules a level's layout must keep that the game cannot refuse it for:
// it still builds and runs, but plays wrong (no player, an enemy that falls
// at once, a power-up lost in a pit before anyone sees it). The room checker
// reports them to a designer; the level tests hold the shipped levels to them.
#include <map>
#include <string>
#include <vector>

#include "platform/instance.hpp"
#include "platform/room_layout.hpp"

namespace hopland {

class Room;

// One broken rule: the layout object it is about (id 0 when none) and what is wrong.
struct LevelFault {
  int id = 0;
  std::string name;
  std::string type;
  std::string what;
};

// Enemies that fly, and the air each needs below it at the start: a flyer
// placed lower climbs away (or never comes down to the player).
const std::map<std::string, int>& flyer_air();

// How far a sliding pickup goes before a player who sees it can catch it:
// it wakes with the activity window, about 1800 units ahead of the player,
// and a running player gains on it only by the difference of their speeds,
// so it slides about as far again as the player runs to reach it. A pickup
// a brick releases is caught from close by: the player stands under the
// brick and runs twice as fast as the candy.
constexpr double kPlacedSlideReach = 1800;
constexpr double kReleasedSlideReach = 256;

// Follows a sliding pickup by its own step and the room's motion until it
// has gone `reach` units to the right; false when it falls out of the room
// first. The instance is put back where it was.
bool slides_within_room(Room& room, Instance& pickup, double reach);

// From the layout alone: one Player, one LevelMusic, at least one Goal, and
// every object inside the room (a piranha waits in its pool below it).
std::vector<LevelFault> layout_faults(const RoomLayout& layout);

// From the room as built, before its first frame: every enemy stands on the
// ground, flies with its air below it or waits in its pool; every sliding
// pickup (placed, or the candy a power-up brick releases) stays out of the
// pits for as long as a player needs to catch it. Activates the whole room.
std::vector<LevelFault> start_faults(Room& room, const RoomLayout& layout);

}  // namespace hopland
