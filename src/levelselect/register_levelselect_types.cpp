/*
 * Adds the level select's tiles, stars, scroller and back button to the registry.
 */
#include "levelselect/register_levelselect_types.hpp"

#include "levelselect/level_tile.hpp"
#include "levelselect/scroll_right.hpp"

namespace hopland {

void register_levelselect_types(TypeRegistry& t) {
  t.add<LevelTile>("LevelTile", Kind::LevelTile, std::nullopt, "level_tile");
  // The scroller moves this kind along with the tiles.
  t.add<TileStars>("TileStars", Kind::ParentScrollRight, std::nullopt, "tile_stars");
  t.add<ScrollRight>("ScrollRight", std::nullopt);
  t.add<LevelExit>("LevelExit", Kind::Button, std::nullopt, "button_back");
}

}  // namespace hopland
