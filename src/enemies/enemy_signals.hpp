#pragma once
#include <vector>

#include "platform/instance.hpp"

namespace hopland {

class Room;

// The ways the rest of the game acts on enemies. They reach an enemy only
// through its kind and its named fields, so they work on every enemy family,
// and on objects that are of the Enemy kind without being walkers.

// A shot strikes the enemy: it loses `power` hit points, stops, hops a little
// and turns towards the side the shot came from, so it walks at the shooter.
// The shot itself awards the points.
void enemy_shot_hit(Instance& enemy, double power, double shot_x);

// The level goal and a revival clear the stretch of level that is switched
// on: every active enemy gets both kill signals (the spiked turtle listens
// only to `dead`). Enemies switched off far away are left alone.
void kill_active_enemies(Room& room);

// What the pause menu keeps on screen as still pictures: every visible,
// active enemy and death effect, in id order.
std::vector<Instance*> enemy_pictures(Room& room);

}  // namespace hopland
