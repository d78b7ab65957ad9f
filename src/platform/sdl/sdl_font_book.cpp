/*
 * Turns a role's name and a pixel size into an open font, opening each file and size once and
 * keeping it for the book's lifetime. The constructor starts SDL_ttf and fills the roles from the
 * list; open then looks up the role's file, has open_file find or load it, and turns to the
 * fallback face if that fails. The fonts handed out stay the book's own, so callers must not close
 * them or use them after it is gone.
 */
#include "platform/sdl/sdl_font_book.hpp"

#include <algorithm>
#include <cmath>

#include "platform/json_reader.hpp"
#include "platform/sdl/sdl_warnings.hpp"

namespace hopland {

namespace {
constexpr int kLargestPixelSize = 1024;  // beyond this a text is a mistake, not a title
}

const FontRole& SdlFontBook::fallback() {
  static const FontRole kFallback{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 24};
  return kFallback;
}

SdlFontBook::SdlFontBook(const std::filesystem::path& data_dir) : fonts_dir_(data_dir / "fonts") {
  ttf_ready_ = TTF_Init() == 0;
  if (!ttf_ready_) warn_once(std::string("the font library cannot start: ") + TTF_GetError());
  read_list(fonts_dir_ / "fonts.json");
}

SdlFontBook::~SdlFontBook() {
  // Left to the member's own destruction, the faces would close after this body, too late for
  // TTF_Quit.
  open_.clear();  // every face closes before the library does
  if (ttf_ready_) TTF_Quit();
}

// A list that cannot be read leaves roles_ empty, while a bad entry loses only its own role.
void SdlFontBook::read_list(const std::filesystem::path& file) {
  nlohmann::json list;
  try {
    list = read_json_file(file);
    JsonValue(list, file.string()).expect_object();
  } catch (const JsonError& e) {
    warn_once(std::string(e.what()) + "; texts use DejaVu Sans Bold");
    return;
  }
  for (const auto& [name, entry] : list.items()) {
    try {
      const JsonValue role = JsonValue(entry, file.string(), "font role '" + name + "'");
      std::filesystem::path path = role.text("file");
      if (path.is_relative()) path = fonts_dir_ / path;
      const double size = role.number("size", 1, kLargestPixelSize);
      roles_[name] = FontRole{path.string(), static_cast<int>(std::lround(size))};
    } catch (const JsonError& e) {
      warn_once(std::string(e.what()) + "; the role needs a \"file\" text and a positive \"size\"");
    }
  }
}

const FontRole& SdlFontBook::role(const std::string& name) const {
  auto it = roles_.find(name);
  return it == roles_.end() ? fallback() : it->second;
}

TTF_Font* SdlFontBook::open_file(const std::string& file, int pixel_size) {
  // Kept by file alone: one failure rules the file out at every size.
  if (unusable_files_.count(file)) return nullptr;
  const auto key = std::make_pair(file, pixel_size);
  if (auto it = open_.find(key); it != open_.end()) return it->second.get();
  FontPtr font(TTF_OpenFont(file.c_str(), pixel_size));
  if (!font) {
    warn_once(file + ": cannot open the font: " + TTF_GetError());
    unusable_files_.insert(file);
    return nullptr;
  }
  // Taken before the move, which leaves `font` empty.
  TTF_Font* raw = font.get();
  open_.emplace(key, std::move(font));
  return raw;
}

TTF_Font* SdlFontBook::open(const std::string& role_name, int pixel_size, std::string* key) {
  if (!ttf_ready_ || pixel_size < 1) return nullptr;
  // The key is built from the capped size, so a request for 2000 is named "@1024".
  pixel_size = std::min(pixel_size, kLargestPixelSize);
  if (!roles_.count(role_name))
    warn_once("font role '" + role_name + "' is not in fonts.json; it uses DejaVu Sans Bold");
  std::string file = role(role_name).file;
  TTF_Font* font = open_file(file, pixel_size);
  // When the role already uses the fallback file, a second try would only fail again.
  if (!font && file != fallback().file) {
    file = fallback().file;
    font = open_file(file, pixel_size);
  }
  // Names the face really opened, and is left untouched when there is none.
  if (font && key) *key = file + "@" + std::to_string(pixel_size);
  return font;
}

}  // namespace hopland
