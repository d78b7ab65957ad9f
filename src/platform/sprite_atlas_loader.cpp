/*
 * Turns compiled JSON sheets into sprites and atlas pages in a SpriteBank. The three entry points
 * differ in where the text comes from, and each sheet ends up in read_sheet, which reads the pages
 * first because a sprite's frames refer to them by name. Pages and sprites gather in local lists
 * and reach the bank only at the end, so a JsonError that ends a sheet early leaves the bank as it
 * was. Faults come back as a list of messages, empty when all went well.
 */
#include "platform/sprite_atlas_loader.hpp"

#include <algorithm>
#include <map>

#include "platform/json_reader.hpp"

namespace hopland {
namespace {

using nlohmann::json;

// No atlas page or sprite of the game comes near these; they keep every size
// a whole number the renderer can take, and every sum of them too.
constexpr long long kMaxPixels = 16384;
constexpr double kMaxArtUnits = 1e6;  // origins and boxes, in art pixels

// The index counts from 0 within its own sheet; read_sprite adds first_atlas. With 5 files already
// in the bank, the sheet's second page is atlas 5 + 1 = 6.
struct Page {
  int index = 0;  // into bank.atlas_files once added
  int width = 0, height = 0;
};

// A list of exactly `count` numbers.
std::vector<JsonValue> numbers(const JsonValue& owner, std::string_view key, std::size_t count) {
  std::vector<JsonValue> items = owner.list(key);
  if (items.size() != count) owner.fail(key, "expected " + std::to_string(count) + " numbers");
  return items;
}

// Callers pass a min of 0 for positions and 1 for sizes, so no frame, sprite or page is empty.
int pixels(const JsonValue& v, long long min) {
  return static_cast<int>(v.as_integer(min, kMaxPixels));
}

// A fault leaves as a JsonError, which read_sheet catches for each sprite.
Sprite read_sprite(const JsonValue& item, const std::map<std::string, Page>& pages,
                   int first_atlas) {
  item.expect_object();
  Sprite sprite;
  sprite.name = item.text("name");
  if (sprite.name.empty()) item.fail("name", "is not a name");
  // From here on, messages carry the sprite's name as well.
  const JsonValue s = item.named("sprite " + sprite.name);
  const auto size = numbers(s, "size", 2);
  const auto origin = numbers(s, "origin", 2);
  const auto box = numbers(s, "box", 4);
  sprite.width = pixels(size[0], 1);
  sprite.height = pixels(size[1], 1);
  sprite.origin_x = origin[0].as_number(-kMaxArtUnits, kMaxArtUnits);
  sprite.origin_y = origin[1].as_number(-kMaxArtUnits, kMaxArtUnits);
  double b[4];
  for (int i = 0; i < 4; ++i)
    b[i] = box[static_cast<std::size_t>(i)].as_number(-kMaxArtUnits, kMaxArtUnits);
  sprite.box = {b[0], b[1], b[2], b[3]};
  const std::vector<JsonValue> frames = s.list("frames");
  if (frames.empty()) s.fail("frames", "must be a non-empty list");
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const JsonValue f = frames[i].named(s.place() + ": frame " + std::to_string(i));
    f.expect_object();
    const std::string page_name = f.text("page");
    auto page = pages.find(page_name);
    if (page == pages.end()) f.fail("page", "'" + page_name + "' is not one of the sheet's pages");
    const auto r = numbers(f, "rect", 4);
    SpriteFrame frame{first_atlas + page->second.index, pixels(r[0], 0), pixels(r[1], 0),
                      pixels(r[2], 1), pixels(r[3], 1)};
    // A frame may touch the page's edge: on a page 128 wide, x 100 with w 28 fits, w 29 does not.
    if (frame.x + frame.w > page->second.width || frame.y + frame.h > page->second.height)
      f.fail("rect", "lies outside its page");
    sprite.frames.push_back(frame);
  }
  return sprite;
}

std::vector<std::string> read_sheet(const JsonValue& sheet, const std::filesystem::path& sheet_file,
                                    SpriteBank& bank) {
  sheet.expect_object();
  // Must be read before this sheet's pages are appended, as it is the index the first of them will
  // get.
  const int first_atlas = static_cast<int>(bank.atlas_files.size());
  std::map<std::string, Page> pages;
  std::vector<std::string> page_files;
  for (const JsonValue& p : sheet.list("pages")) {
    p.expect_object();
    const std::string name = p.text("file");
    const auto size = numbers(p, "size", 2);
    const auto file = std::filesystem::absolute(sheet_file.parent_path() / name);
#if !defined(__EMSCRIPTEN__)
    // (A browser's page loads a world's pages after the game has started.)
    std::error_code ec;
    // With `ec`, a file system error reads as false here; without it, an exception other than
    // JsonError could pass the callers' handlers.
    if (!std::filesystem::is_regular_file(file, ec))
      p.fail("file", "page not found: " + file.string());
#endif
    // The page's index is its place in page_files, so the push_back below must follow in the same
    // round.
    const Page page{static_cast<int>(page_files.size()), pixels(size[0], 1), pixels(size[1], 1)};
    if (!pages.emplace(name, page).second) p.fail("file", "page " + name + " is listed twice");
    page_files.push_back(file.lexically_normal().string());
  }

  // A broken sprite is left out; the rest of its sheet still loads.
  std::vector<std::string> errors;
  std::vector<Sprite> sprites;
  for (const JsonValue& item : sheet.list("sprites")) {
    try {
      Sprite sprite = read_sprite(item, pages, first_atlas);
      const JsonValue s = item.named("sprite " + sprite.name);
      // bank.add would replace a sprite of the same name, so the first one is kept by refusing
      // here.
      if (bank.find(sprite.name)) s.fail("already loaded from another sheet");
      // This sheet's sprites are not in the bank yet, so its own repeats need a second search.
      // Only sprites that read well count: a broken first entry does not block a later one.
      if (std::any_of(sprites.begin(), sprites.end(),
                      [&](const Sprite& o) { return o.name == sprite.name; }))
        s.fail("listed twice");
      sprites.push_back(std::move(sprite));
    } catch (const JsonError& e) {
      errors.push_back(e.what());
    }
  }
  // Appended in page_files order, which the frames' atlas numbers rely on.
  bank.atlas_files.insert(bank.atlas_files.end(), page_files.begin(), page_files.end());
  for (auto& s : sprites) bank.add(std::move(s));
  return errors;
}

}  // namespace

std::vector<std::string> load_sprite_atlas(const std::filesystem::path& sheet_file,
                                           SpriteBank& bank) {
  try {
    const json sheet = read_json_file(sheet_file);
    return read_sheet(JsonValue(sheet, sheet_file.string()), sheet_file, bank);
  } catch (const JsonError& e) {
    // Reached when the JsonError concerns the sheet as a whole, such as a page listed twice.
    return {e.what()};
  }
}

std::vector<std::string> parse_sprite_atlas(const std::string& text,
                                            const std::filesystem::path& sheet_file,
                                            SpriteBank& bank) {
  try {
    const json sheet = parse_json(text, sheet_file.string());
    return read_sheet(JsonValue(sheet, sheet_file.string()), sheet_file, bank);
  } catch (const JsonError& e) {
    return {e.what()};
  }
}

std::vector<std::string> load_sprite_atlases(const std::filesystem::path& data_dir,
                                             SpriteBank& bank) {
  const auto dir = data_dir / "art";
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return {};
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.push_back(entry.path());
  // Directory order is unspecified; sorting fixes the atlas numbers, the sprite ids and which
  // sheet wins a repeated name.
  std::sort(files.begin(), files.end());
  std::vector<std::string> errors;
  for (const auto& f : files) {
    auto more = load_sprite_atlas(f, bank);
    errors.insert(errors.end(), more.begin(), more.end());
  }
  return errors;
}

}  // namespace hopland
