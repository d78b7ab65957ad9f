#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sprite.hpp"

namespace hopland {

// Loads every compiled art sheet, <data_dir>/art/*.json in name order, into
// the bank and appends the sheets' atlas pages to bank.atlas_files. A missing
// art folder yields no sprites and no error. Faults come back as messages
// naming the file and what is wrong; a malformed sheet adds nothing, a broken
// sprite is skipped while the rest of its sheet loads, and a sprite name that
// an earlier sheet already gave keeps the first one.
std::vector<std::string> load_sprite_atlases(const std::filesystem::path& data_dir,
                                             SpriteBank& bank);

// One compiled sheet (<sheet>.json beside its pages).
std::vector<std::string> load_sprite_atlas(const std::filesystem::path& sheet_file,
                                           SpriteBank& bank);
// The same from a sheet's text already in memory (its pages are looked for
// beside `sheet_file`).
std::vector<std::string> parse_sprite_atlas(const std::string& text,
                                            const std::filesystem::path& sheet_file,
                                            SpriteBank& bank);

}  // namespace hopland
