#pragma once
#include "platform/instance.hpp"

namespace hopland {

// What every enemy carries, whatever its family: the fields the rest of the
// game reads and writes to hurt it, kill it or knock it about. Other objects
// reach them by name (an enemy is found by its kind, not its type), so the
// names are the ones every enemy type must list.
class Enemy : public Instance {
 public:
  double hp = 1;     // lowered by shots; at 0 or below the enemy dies on its next update
  double death = 0;  // kill signal: 1 = die on the next update
  double dead = 0;   // the second kill signal, the only one the spiked turtle obeys
  double hsp = 0, vsp = 0;
  double gotodir = -1;  // heading it steers towards, -1 left, +1 right

  void fields(FieldVisitor& v) override;
};

}  // namespace hopland
