/*
 * Declares the art loading step, which fills a caller's bank and error list.
 */
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sprite.hpp"

namespace hopland {

void load_game_art(const std::filesystem::path& data_dir, SpriteBank& bank,
                   std::vector<std::string>& errors);

}  // namespace hopland
