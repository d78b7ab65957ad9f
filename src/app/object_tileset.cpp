/*
 * Turns the game's object types into a Tiled object tileset and its PNG pictures. object_pictures
 * makes one object of each type and keeps the sprites it draws; object_tileset gives those
 * pictures tile ids and builds the JSON description. export_tiled_objects either writes a new
 * description this way or takes the existing one as it stands, then paints a PNG for the tiles it
 * can match to a type. In both modes the painting follows the image paths and sizes in the
 * description.
 */
#include "app/object_tileset.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/game_assembly.hpp"
#include "app/output_file.hpp"
#include "app/sprite_picture.hpp"
#include "app/tool_game.hpp"
#include "platform/json_reader.hpp"
#include "platform/room.hpp"

namespace hopland {

namespace {

// Objects are made well inside a room large enough that none is outside it.
constexpr double kAt = 2048;

// Edges are relative to the object's position. From -10.2 to 6 the reach is 10.2, rounded up to
// 11, so the span is 22 and the position sits at 11.
int whole_span(double a, double b) {
  // twice the larger reach from the position, so the position is the middle
  const double reach = std::max(std::abs(a), std::abs(b));
  // The 1e-6 keeps rounding noise from adding pixels: a reach of 8.0000001 still gives 16, not 18.
  // A reach of zero gives the minimum, 2.
  return std::max(2, 2 * static_cast<int>(std::ceil(reach - 1e-6)));
}

// Runs the object's own draw into a private command list and keeps just the sprite commands that
// name a sprite. Positions become offsets from the object: a sprite drawn at x 2050 by an object
// at 2048 is kept as 2.
std::vector<DrawSpriteCmd> draws_of(Instance& inst) {
  std::vector<DrawCmd> cmds;
  Canvas canvas(cmds);
  inst.draw(canvas);
  std::vector<DrawSpriteCmd> out;
  for (const DrawCmd& c : cmds)
    if (const auto* s = std::get_if<DrawSpriteCmd>(&c); s && s->sprite != kNoSprite) {
      DrawSpriteCmd d = *s;
      d.x -= inst.x;
      d.y -= inst.y;
      out.push_back(d);
    }
  return out;
}

// How an object looks when it is made: its art, first frame, scale and
// facing, before any step has moved or turned it.
std::vector<DrawSpriteCmd> draws_when_made(Game& game, TypeId type) {
  return draws_of(game.room().create(type, kAt, kAt));
}

// "class" is tried before "type", and an empty or non-string value falls through to the next key.
// An empty result means the tile names no type.
std::string type_of_tile(const nlohmann::json& tile) {
  for (const char* key : {"class", "type"})
    if (auto it = tile.find(key);
        it != tile.end() && it->is_string() && !it->get<std::string>().empty())
      return it->get<std::string>();
  return {};
}

// A picture's file must stay under the tileset's folder.
bool sane_image_path(const std::string& image) {
  const std::filesystem::path p(image);
  if (image.empty() || p.is_absolute() || p.has_root_name()) return false;
  return std::none_of(p.begin(), p.end(), [](const auto& part) { return part == ".."; });
}

}  // namespace

// Types that throw when made, or whose draws have empty bounds, are left out, so the result can be
// shorter than the registry and its indexes are not type ids.
std::vector<ObjectPicture> object_pictures(Game& game) {
  RoomLayout empty;
  empty.name = "ObjectPictures";
  empty.file = "(the object pictures' room)";
  empty.width = empty.height = 2 * kAt;
  std::vector<ObjectPicture> out;
  const TypeRegistry& types = game.types();
  for (TypeId id = 0; id < types.size(); ++id) {
    // The empty room is started anew for each type, so one type's object is not there when the
    // next is made. If it cannot start, the pictures gathered so far are returned.
    if (!game.start_layout(empty)) break;
    ObjectPicture p;
    p.type = types.get(id).name;
    try {
      p.draws = draws_when_made(game, id);
    } catch (const std::exception&) {
      continue;  // a type that cannot be made on its own has no picture
    }
    const DrawBounds b = bounds_of(p.draws, game.sprites());
    if (b.empty) continue;
    p.width = whole_span(b.left, b.right);
    p.height = whole_span(b.top, b.bottom);
    out.push_back(std::move(p));
  }
  return out;
}

// A previous value that is not an object, such as the null of a first export, simply gives no old
// ids, and numbering starts at 0.
nlohmann::ordered_json object_tileset(const std::vector<ObjectPicture>& pictures,
                                      const nlohmann::json& previous) {
  std::map<std::string, int> ids;
  int next = 0;
  if (previous.is_object() && previous.contains("tiles") && previous["tiles"].is_array())
    for (const auto& t : previous["tiles"])
      if (t.is_object() && t.contains("id") && t["id"].is_number_integer()) {
        const int id = t["id"].get<int>();
        // If two old tiles name the same type, emplace keeps the first one's id.
        if (const std::string type = type_of_tile(t); !type.empty() && id >= 0)
          ids.emplace(type, id);
        // Tiles without a type count here too, so new ids go above every old one and gaps are not
        // refilled: old ids 0 and 4 make the next new type 5.
        next = std::max(next, id + 1);
      }
  std::vector<std::pair<int, const ObjectPicture*>> tiles;
  int widest = 1, tallest = 1;
  for (const ObjectPicture& p : pictures) {
    auto it = ids.find(p.type);
    tiles.emplace_back(it != ids.end() ? it->second : next++, &p);
    widest = std::max(widest, p.width);
    tallest = std::max(tallest, p.height);
  }
  // Pictures come in registration order, but kept ids can be in any order, so the tiles are sorted
  // by id before they are listed.
  std::sort(tiles.begin(), tiles.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& [id, p] : tiles)
    list.push_back({{"id", id},
                    {"image", "objects/" + p->type + ".png"},
                    {"imagewidth", p->width},
                    {"imageheight", p->height},
                    {"type", p->type}});
  return {{"type", "tileset"},
          {"version", "1.8"},
          {"tiledversion", "1.8.2"},
          {"name", "objects"},
          {"tilewidth", widest},
          {"tileheight", tallest},
          {"tilecount", tiles.size()},
          {"columns", 0},
          {"margin", 0},
          {"spacing", 0},
          {"objectalignment", "center"},
          {"grid", {{"orientation", "orthogonal"}, {"width", 1}, {"height", 1}}},
          {"tiles", list}};
}

// If both options are given, --export-tiled-objects decides the file and the mode.
int export_tiled_objects(const CommandLine& cl, const char* argv0, std::ostream& err) {
  const bool describe = cl.export_tiled_objects.has_value();
  const std::filesystem::path file =
      describe ? *cl.export_tiled_objects : *cl.tiled_object_pictures;
  nlohmann::json previous;
  try {
    // An export may start with no file yet, leaving previous null. Painting alone needs the
    // description, so there the read is tried even if the file is absent.
    if (describe ? std::filesystem::exists(file) : true) previous = read_json_file(file);
  } catch (const JsonError& e) {
    err << "hopland: " << e.what() << '\n';
    return 2;
  }
  ToolGame tool(cl, find_data_dir(cl, argv0));
  const std::vector<ObjectPicture> pictures = object_pictures(tool.game());
  nlohmann::json description = previous;
  if (describe) {
    description = object_tileset(pictures, previous);
    std::string error;
    if (!write_output_file(file, description.dump(1) + "\n", &error)) {
      err << "hopland: " << error << '\n';
      return 2;
    }
  }
  // Points into pictures, which must stay unchanged while the tiles are painted.
  std::map<std::string, const ObjectPicture*> by_type;
  for (const ObjectPicture& p : pictures) by_type[p.type] = &p;
  SpritePainter painter(tool.game().sprites());
  int faults = 0;
  const auto tiles = description.is_object() ? description.value("tiles", nlohmann::json::array())
                                             : nlohmann::json::array();
  for (const auto& tile : tiles) {
    const std::string type = tile.is_object() ? type_of_tile(tile) : "";
    const std::string image = tile.is_object() ? tile.value("image", "") : "";
    const int w = tile.is_object() ? tile.value("imagewidth", 0) : 0;
    const int h = tile.is_object() ? tile.value("imageheight", 0) : 0;
    const std::string where = file.string() + ": tile '" + type + "'";
    auto it = by_type.find(type);
    if (it == by_type.end()) {
      // a type gone from the game: the description is out of date
      err << where << ": no object type of that name draws anything\n";
      // Reported but not added to faults, so a leftover tile alone leaves the exit code at 0.
      continue;
    }
    // The path and size come from a file that may have been edited by hand, so they are checked
    // before a folder is made or a picture of that size is painted.
    if (!sane_image_path(image) || w <= 0 || h <= 0 || w > 8192 || h > 8192) {
      err << where << ": needs an image path inside the tileset's folder and a size\n";
      ++faults;
      continue;
    }
    // This is a notice and not a fault: the picture is still painted, at the description's size.
    if (w != it->second->width || h != it->second->height)
      err << where << ": the picture is now " << it->second->width << " x " << it->second->height
          << ", not " << w << " x " << h << ": run hopland --export-tiled-objects " << file.string()
          << '\n';
    const std::filesystem::path png = file.parent_path() / image;
    std::error_code ec;
    std::filesystem::create_directories(png.parent_path(), ec);
    std::string error;
    // Half the size is passed as the origin, which puts the object's position in the middle: at 11
    // for a picture 22 wide.
    if (!write_png_if_changed(painter.paint(it->second->draws, w, h, w / 2.0, h / 2.0), png,
                              &error)) {
      err << "hopland: " << error << '\n';
      ++faults;
    }
  }
  for (const std::string& e : painter.errors()) err << "hopland: " << e << '\n';
  // Problems the painter collected over all the pictures count towards the exit code as much as
  // the faults above.
  return faults || !painter.errors().empty() ? 2 : 0;
}

}  // namespace hopland
