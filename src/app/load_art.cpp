#include "app/load_art.hpp"

namespace hopland {

void load_game_art(const std::filesystem::path& data_dir, SpriteBank& bank,
                   std::vector<std::string>& errors) {
  // the atlas loader plugs in here
}

}  // namespace hopland
