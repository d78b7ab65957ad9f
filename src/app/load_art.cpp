/*
 * Loads the sprite atlases into the caller's bank, appending each reported problem to errors
 * without clearing it.
 */
#include "app/load_art.hpp"

#include "platform/sprite_atlas_loader.hpp"

namespace hopland {

void load_game_art(const std::filesystem::path& data_dir, SpriteBank& bank,
                   std::vector<std::string>& errors) {
  for (auto& e : load_sprite_atlases(data_dir, bank)) errors.push_back(std::move(e));
}

}  // namespace hopland
