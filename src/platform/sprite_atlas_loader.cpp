#include "platform/sprite_atlas_loader.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

namespace hopland {
namespace {

using nlohmann::json;

struct Page {
  int index = 0;  // into bank.atlas_files once added
  int width = 0, height = 0;
};

// A fault in one sprite of a sheet; the rest of the sheet still loads.
struct SpriteFault {
  std::string message;
};

bool numbers(const json& v, size_t count, bool whole) {
  if (!v.is_array() || v.size() != count) return false;
  return std::all_of(v.begin(), v.end(),
                     [whole](const json& n) { return whole ? n.is_number_integer() : n.is_number(); });
}

const json& field(const json& sprite, const char* key) {
  auto it = sprite.find(key);
  if (it == sprite.end()) throw SpriteFault{std::string("missing field \"") + key + "\""};
  return *it;
}

Sprite read_sprite(const json& s, const std::map<std::string, Page>& pages, int first_atlas) {
  Sprite sprite;
  const auto& name = field(s, "name");
  if (!name.is_string() || name.get<std::string>().empty()) throw SpriteFault{"\"name\" is not a name"};
  sprite.name = name.get<std::string>();
  auto fault = [&](const std::string& what) { return SpriteFault{"sprite " + sprite.name + ": " + what}; };
  try {
    const auto& size = field(s, "size");
    const auto& origin = field(s, "origin");
    const auto& box = field(s, "box");
    const auto& frames = field(s, "frames");
    if (!numbers(size, 2, true) || size[0].get<int>() < 1 || size[1].get<int>() < 1)
      throw fault("\"size\" must be two positive whole numbers");
    if (!numbers(origin, 2, false)) throw fault("\"origin\" must be two numbers");
    if (!numbers(box, 4, false)) throw fault("\"box\" must be four numbers");
    if (!frames.is_array() || frames.empty()) throw fault("\"frames\" must be a non-empty list");
    sprite.width = size[0].get<int>();
    sprite.height = size[1].get<int>();
    sprite.origin_x = origin[0].get<double>();
    sprite.origin_y = origin[1].get<double>();
    sprite.box = {box[0].get<double>(), box[1].get<double>(), box[2].get<double>(), box[3].get<double>()};
    for (size_t i = 0; i < frames.size(); ++i) {
      const auto& f = frames[i];
      const std::string at = "frame " + std::to_string(i) + ": ";
      if (!f.is_object() || !f.contains("page") || !f.contains("rect"))
        throw fault(at + "needs \"page\" and \"rect\"");
      if (!f["page"].is_string() || !pages.contains(f["page"].get<std::string>()))
        throw fault(at + "\"page\" is not one of the sheet's pages");
      const Page& page = pages.at(f["page"].get<std::string>());
      const auto& r = f["rect"];
      if (!numbers(r, 4, true)) throw fault(at + "\"rect\" must be four whole numbers");
      SpriteFrame frame{first_atlas + page.index, r[0].get<int>(), r[1].get<int>(), r[2].get<int>(),
                        r[3].get<int>()};
      if (frame.x < 0 || frame.y < 0 || frame.w < 1 || frame.h < 1 || frame.x + frame.w > page.width ||
          frame.y + frame.h > page.height)
        throw fault(at + "\"rect\" lies outside its page");
      sprite.frames.push_back(frame);
    }
  } catch (const SpriteFault& f) {
    if (f.message.starts_with("sprite ")) throw;
    throw fault(f.message);
  }
  return sprite;
}

}  // namespace

std::vector<std::string> load_sprite_atlas(const std::filesystem::path& sheet_file, SpriteBank& bank) {
  std::vector<std::string> errors;
  const std::string where = sheet_file.string() + ": ";
  std::ifstream in(sheet_file, std::ios::binary);
  if (!in) return {where + "cannot open file"};
  std::stringstream text;
  text << in.rdbuf();
  json sheet;
  try {
    sheet = json::parse(text.str());
  } catch (const json::parse_error& e) {
    return {where + "invalid JSON: " + e.what()};
  }
  if (!sheet.is_object()) return {where + "expected an object"};
  if (!sheet.contains("pages") || !sheet["pages"].is_array()) return {where + "missing field \"pages\""};
  if (!sheet.contains("sprites") || !sheet["sprites"].is_array()) return {where + "missing field \"sprites\""};

  const int first_atlas = static_cast<int>(bank.atlas_files.size());
  std::map<std::string, Page> pages;
  std::vector<std::string> page_files;
  for (const auto& p : sheet["pages"]) {
    if (!p.is_object() || !p.contains("file") || !p["file"].is_string() || !p.contains("size") ||
        !numbers(p["size"], 2, true))
      return {where + "each page needs \"file\" and \"size\""};
    const auto file = std::filesystem::absolute(sheet_file.parent_path() / p["file"].get<std::string>());
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {where + "page not found: " + file.string()};
    const Page page{static_cast<int>(page_files.size()), p["size"][0].get<int>(), p["size"][1].get<int>()};
    if (!pages.emplace(p["file"].get<std::string>(), page).second)
      return {where + "page " + p["file"].get<std::string>() + " is listed twice"};
    page_files.push_back(file.lexically_normal().string());
  }

  std::vector<Sprite> sprites;
  for (const auto& s : sheet["sprites"]) {
    try {
      if (!s.is_object()) throw SpriteFault{"a sprite is not an object"};
      Sprite sprite = read_sprite(s, pages, first_atlas);
      if (bank.find(sprite.name)) throw SpriteFault{"sprite " + sprite.name + ": already loaded from another sheet"};
      if (std::any_of(sprites.begin(), sprites.end(), [&](const Sprite& o) { return o.name == sprite.name; }))
        throw SpriteFault{"sprite " + sprite.name + ": listed twice"};
      sprites.push_back(std::move(sprite));
    } catch (const SpriteFault& f) {
      errors.push_back(where + f.message);
    }
  }
  bank.atlas_files.insert(bank.atlas_files.end(), page_files.begin(), page_files.end());
  for (auto& s : sprites) bank.add(std::move(s));
  return errors;
}

std::vector<std::string> load_sprite_atlases(const std::filesystem::path& data_dir, SpriteBank& bank) {
  const auto dir = data_dir / "art";
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return {};
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<std::string> errors;
  for (const auto& f : files) {
    auto more = load_sprite_atlas(f, bank);
    errors.insert(errors.end(), more.begin(), more.end());
  }
  return errors;
}

}  // namespace hopland
