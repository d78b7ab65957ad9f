// Art-sheet metadata: any text loads its good sprites and names the rest;
// every frame that loads lies inside its page.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/sprite_atlas_loader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // beside the game's compiled sheets, so their pages are found
  static const std::filesystem::path file =
      std::filesystem::path(HOPLAND_DEFAULT_DATA_DIR) / "art" / "fuzz.json";
  const std::string text(reinterpret_cast<const char*>(data), size);
  hopland::SpriteBank bank;
  (void)hopland::parse_sprite_atlas(text, file, bank);
  for (int id = 0; id < bank.size(); ++id)
    for (const hopland::SpriteFrame& f : bank.get(id).frames)
      if (f.atlas < 0 || f.atlas >= static_cast<int>(bank.atlas_files.size()) || f.w < 1 || f.h < 1)
        __builtin_trap();
  return 0;
}
