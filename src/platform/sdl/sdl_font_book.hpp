#pragma once
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/sdl/sdl_handles.hpp"

namespace hopland {

// A font role's face and its size in layer units.
struct FontRole {
  std::string file;
  int size = 24;
};

// The font roles of data/fonts/fonts.json, opened at whatever pixel size the
// display needs. A missing list, an unknown role or a face that cannot be
// opened falls back to DejaVu Sans Bold at 24 units, so a text always shows.
class SdlFontBook {
 public:
  explicit SdlFontBook(const std::filesystem::path& data_dir);
  ~SdlFontBook();
  SdlFontBook(const SdlFontBook&) = delete;
  SdlFontBook& operator=(const SdlFontBook&) = delete;

  [[nodiscard]] const FontRole& role(const std::string& name) const;
  // The role's face at `pixel_size`, or nullptr when no face can be opened.
  // `key` names the face and size, for caches of rendered text.
  TTF_Font* open(const std::string& role_name, int pixel_size, std::string* key);

  static const FontRole& fallback();

 private:
  void read_list(const std::filesystem::path& file);
  TTF_Font* open_file(const std::string& file, int pixel_size);

  bool ttf_ready_ = false;
  std::filesystem::path fonts_dir_;
  std::map<std::string, FontRole> roles_;
  std::map<std::pair<std::string, int>, FontPtr> open_;
  std::set<std::string> unusable_files_;
};

}  // namespace hopland
