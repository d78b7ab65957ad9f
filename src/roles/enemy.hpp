#pragma once
#include <optional>

#include "platform/instance.hpp"

namespace hopland {

class Room;

// What every enemy is, whatever its family, and how the rest of the game acts
// on it: a stomp, a saw or the pet kills it, a shot hurts and knocks it
// about, the goal and a revival clear it away. The signals are kept as the
// named fields the dump shows; the enemy acts on them in its own next update.
// Every type of the Enemy kind is an Enemy (the registry holds it to that).
class Enemy : public Instance {
 public:
  static constexpr double kShotHop = -2;

  double hp = 1;     // lowered by shots; at 0 or below the enemy dies on its next update
  double death = 0;  // kill signal: 1 = die on the next update
  double dead = 0;   // the second kill signal, the only one the spiked turtle obeys
  double hsp = 0, vsp = 0;
  double gotodir = -1;  // heading it steers towards, -1 left, +1 right

  void fields(FieldVisitor& v) override;

  // Dies on its next update.
  void kill() { death = 1; }
  // Both kill signals, so that no family stays: what the goal and a revival
  // give every enemy left switched on.
  void kill_outright() {
    death = 1;
    dead = 1;
  }
  // A shot strikes it: it loses `power` hit points, stops, hops a little and
  // turns towards the side the shot came from, so it walks at the shooter.
  // The shot itself awards the points.
  void shot_hit(double power, double shot_x);
  // Whether it stands on the ground, for an enemy that keeps track of it.
  [[nodiscard]] virtual std::optional<bool> on_ground() const { return std::nullopt; }
};

// The enemy an object is, or null when it is none.
[[nodiscard]] Enemy* as_enemy(Instance& inst);

// The level goal and a revival clear the stretch of level that is switched
// on; enemies switched off far away are left alone.
void kill_active_enemies(Room& room);

}  // namespace hopland
