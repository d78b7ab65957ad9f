// Room files: any text either loads or is a LayoutError naming the fault; a
// layout that loads is checked whole against the game's own types and art,
// and its grid is made, as a room change would.
#include <cstdint>
#include <string_view>

#include "app/register_types.hpp"
#include "platform/layout_error.hpp"
#include "platform/layout_properties.hpp"
#include "platform/spatial_grid.hpp"
#include "platform/sprite_atlas_loader.hpp"
#include "platform/tiled_loader.hpp"
#include "platform/type_registry.hpp"

namespace {

struct World {
  hopland::TypeRegistry types;
  hopland::SpriteBank sprites;
  World() {
    hopland::register_all_types(types);
    (void)hopland::load_sprite_atlases(HOPLAND_DEFAULT_DATA_DIR, sprites);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const World world;
  // beside the game's rooms, so "tilesets/grass.tsj" finds the real tileset
  static const std::filesystem::path file =
      std::filesystem::path(HOPLAND_DEFAULT_DATA_DIR) / "rooms" / "Fuzz.tmj";
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const hopland::RoomLayout layout = hopland::parse_tiled_room(text, file, "Fuzz");
    hopland::validate_layout(layout, world.types, world.sprites);
    hopland::SpatialGrid grid;
    grid.reset(layout.width, layout.height);
  } catch (const hopland::LayoutError&) {
  }
  return 0;
}
