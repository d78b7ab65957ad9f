#pragma once
#include "platform/instance.hpp"

namespace hopland {

// An invisible zone (a pit's floor, spikes drawn in the terrain) that kills
// the player who enters it, whatever its size or invincibility. Drawn in
// the layout as a rectangle; placed as a point it covers one tile.
class Instadeath final : public Instance {
 public:
  void create() override;
  void contact(Instance& other) override;
  void draw(Canvas&) override {}
};

}  // namespace hopland
