/*
 * Registers the two terrain types, Solid and OneWay. Both create a TerrainBox; their name and Kind
 * tell them apart.
 */
#include "platform/terrain.hpp"

namespace hopland {

void register_runtime_types(TypeRegistry& types) {
  types.add(TypeInfo{
      "Solid", Kind::Solid, std::nullopt, {}, true, [] { return std::make_unique<TerrainBox>(); }});
  types.add(TypeInfo{"OneWay", Kind::OneWay, std::nullopt, {}, true, [] {
                       return std::make_unique<TerrainBox>();
                     }});
}

}  // namespace hopland
