#pragma once
#include "platform/instance.hpp"
#include "platform/type_registry.hpp"

namespace hopland {

// A box of level terrain. Tile layers make them from their colliding tiles;
// layouts may also place them as rectangles. They draw nothing: the tiles do.
class TerrainBox final : public Instance {
 public:
  void draw(Canvas&) override {}
};

// The types every room can hold whatever the game: Solid and OneWay terrain.
void register_runtime_types(TypeRegistry& types);

}  // namespace hopland
