#include "platform/tiled_loader.hpp"

#include <algorithm>
#include <climits>
#include <sstream>

#include "platform/json_reader.hpp"
#include "platform/layout_error.hpp"

namespace hopland {

namespace {

using nlohmann::json;

// What a layout may hold. The longest level is about 13000 units wide; these
// leave room for far bigger ones while keeping the room's grid and its
// drawing small, and every number a cast can take.
constexpr double kMaxRoomSize = 100000;    // room and view sizes, in units
constexpr double kMaxPlace = 1000000;      // object positions and sizes
constexpr double kMaxNumber = 1e9;         // any number property
constexpr long long kMaxTileSize = 4096;   // tile width and height
constexpr long long kMaxGrid = 1 << 20;    // columns or rows of a layer, tiles of a tileset
constexpr long long kMaxGid = 0x0FFFFFFF;  // tile numbers without Tiled's flip flags
constexpr double kMaxPort = 16384;         // the view's size on the screen, in pixels

struct Tileset {
  int firstgid = 1;
  int tilecount = 0;
  std::string name;    // its source, or "the tileset embedded at <firstgid>", for messages
  std::string sprite;  // the art a tile layer draws its tiles from
  // An object tileset has no art of its own: its tiles are the pictures of
  // object types, for Tiled's eyes, placed as tile objects.
  bool objects = false;
  std::map<int, std::string> object_type;  // tile id -> the object type it pictures
  std::map<int, std::string> collision;    // tile id -> "solid" / "oneway"
  std::map<int, double> collision_height;  // tile id -> box height from the tile's top
};

std::string plain(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// A part of the document with a name of its own ("layer 'Ground'").
JsonValue titled(const JsonValue& v, const std::string& outer, const std::string& what) {
  return v.named(outer.empty() ? what : outer + ": " + what);
}

Properties read_properties(const JsonValue& owner) {
  Properties props;
  for (const JsonValue& p : owner.list("properties", /*optional*/ true)) {
    const std::string name = p.text("name");
    const JsonValue v = titled(p, owner.place(), "property '" + name + "'").at("value");
    if (v.raw().is_boolean())
      props[name] = v.as_flag();
    else if (v.raw().is_number())
      props[name] = v.as_number(-kMaxNumber, kMaxNumber);
    else if (v.raw().is_string())
      props[name] = v.as_text();
    else
      v.fail("expected a number, true or false, or a text");
  }
  return props;
}

double number_prop(const Properties& props, const std::string& name, double fallback, double min,
                   double max, const JsonValue& owner) {
  auto it = props.find(name);
  if (it == props.end()) return fallback;
  auto* d = std::get_if<double>(&it->second);
  if (!d) owner.fail("room property '" + name + "' must be a number");
  if (*d < min || *d > max)
    owner.fail("room property '" + name + "' must lie between " + plain(min) + " and " +
               plain(max));
  return *d;
}

std::string string_prop(const Properties& props, const std::string& name, const JsonValue& owner) {
  auto it = props.find(name);
  if (it == props.end()) return {};
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  owner.fail("room property '" + name + "' must be a text");
}

// A tileset file must lie beside the rooms: a relative path that stays in
// the map's folder and names a regular file (never a device or a FIFO). A
// folder of fixture rooms may link the game's tileset folder into its own.
std::filesystem::path tileset_file(const std::filesystem::path& map_file, const JsonValue& ref) {
  const std::string source = ref.text("source");
  const std::filesystem::path rel(source);
  auto refuse = [&](const std::string& why) { ref.fail("source", "'" + source + "' " + why); };
  if (source.empty() || rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
    refuse("must be a path relative to the room");
  for (const auto& part : rel)
    if (part == "..") refuse("must not leave the rooms' folder");
  const std::filesystem::path file = map_file.parent_path() / rel;
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (!std::filesystem::exists(status)) refuse("cannot be read");
  if (!std::filesystem::is_regular_file(status)) refuse("is not a regular file");
  return file;
}

Tileset read_tileset(const JsonValue& ref, const std::filesystem::path& map_file) {
  Tileset ts;
  ts.firstgid = static_cast<int>(ref.integer("firstgid", 1, kMaxGid));
  json doc;
  JsonValue body = ref;
  ts.name = "the tileset embedded at " + std::to_string(ts.firstgid);
  if (ref.has("source")) {
    ts.name = "'" + ref.text("source") + "'";
    const auto path = tileset_file(map_file, ref);
    doc = read_json_file(path);
    body = JsonValue(doc, path.string());
    body.expect_object();
  }
  ts.tilecount = static_cast<int>(body.integer("tilecount", 0, 0, kMaxGrid));
  const Properties props = read_properties(body);
  ts.sprite = string_prop(props, "sprite", body);
  for (const JsonValue& tile : body.list("tiles", /*optional*/ true)) {
    const int id = static_cast<int>(tile.integer("id", 0, kMaxGrid));
    const JsonValue t = titled(tile, body.place(), "tile " + std::to_string(id));
    // Tiled 1.8 calls a tile's class its type
    std::string type = t.text("class", "");
    if (type.empty()) type = t.text("type", "");
    if (!type.empty() && ts.sprite.empty()) ts.object_type[id] = type;
    const Properties tp = read_properties(t);
    auto it = tp.find("collision");
    if (it == tp.end()) continue;
    auto* s = std::get_if<std::string>(&it->second);
    if (!s || (*s != "solid" && *s != "oneway"))
      t.fail("\"collision\" must be \"solid\" or \"oneway\"");
    ts.collision[id] = *s;
    // a plank drawn in the top of its tile collides only there
    if (auto h = tp.find("collision_height"); h != tp.end()) {
      auto* v = std::get_if<double>(&h->second);
      if (!v || *v <= 0) t.fail("\"collision_height\" must be a positive number");
      ts.collision_height[id] = *v;
    }
  }
  ts.objects = ts.sprite.empty() && !ts.object_type.empty();
  if (ts.sprite.empty() && !ts.objects)
    body.fail(
        "the tileset has no \"sprite\" property naming its art, nor tiles naming object types");
  return ts;
}

// The tileset a tile number belongs to: the last one starting at or below it.
const Tileset* holding(const std::vector<Tileset>& tilesets, int gid) {
  const Tileset* found = nullptr;
  for (const Tileset& ts : tilesets)
    if (gid >= ts.firstgid) found = &ts;
  return found;
}

void read_tile_layer(const JsonValue& layer, const std::vector<Tileset>& tilesets, RoomLayout& room,
                     double depth, int tile_w, int tile_h) {
  TileLayer tl;
  tl.name = layer.text("name", "");
  tl.depth = depth;
  tl.visible = layer.flag("visible", true);
  tl.columns = static_cast<int>(layer.integer("width", 0, kMaxGrid));
  tl.rows = static_cast<int>(layer.integer("height", 0, kMaxGrid));
  tl.tile_w = tile_w;
  tl.tile_h = tile_h;
  const JsonValue data_v = layer.at("data");
  data_v.expect_array();
  const json& data = data_v.raw();
  const std::size_t cells =
      static_cast<std::size_t>(tl.columns) * static_cast<std::size_t>(tl.rows);
  if (data.size() != cells)
    layer.fail("has " + std::to_string(data.size()) + " tiles for a " + std::to_string(tl.columns) +
               " x " + std::to_string(tl.rows) + " grid");
  // the layer draws from the terrain tilesets' art; an object tileset has none
  std::vector<int> art_of_tileset;
  for (const auto& ts : tilesets) {
    art_of_tileset.push_back(ts.objects ? -1 : static_cast<int>(tl.sprite_names.size()));
    if (!ts.objects) tl.sprite_names.push_back(ts.sprite);
  }
  tl.sprite_of_cell.assign(cells, -1);
  tl.frame_of_cell.assign(cells, 0);
  std::vector<std::string> collision(cells);
  std::vector<double> box_height(cells, tile_h);
  for (std::size_t i = 0; i < cells; ++i) {
    const json& n = data[i];
    if (!n.is_number_unsigned() && !(n.is_number_integer() && n.get<std::int64_t>() >= 0))
      data_v.fail("item " + std::to_string(i) + " is not a tile number");
    const std::uint64_t raw = n.get<std::uint64_t>();
    if (raw > 0xFFFFFFFFu) data_v.fail("item " + std::to_string(i) + " is not a tile number");
    // the top bits of a tile number are Tiled's flip flags
    const int gid = static_cast<int>(raw & kMaxGid);
    if (gid == 0) continue;
    int which = -1;
    for (int t = 0; t < static_cast<int>(tilesets.size()); ++t)
      if (gid >= tilesets[t].firstgid) which = t;
    if (which < 0) layer.fail("tile number " + std::to_string(gid) + " belongs to no tileset");
    const int local = gid - tilesets[which].firstgid;
    if (tilesets[which].objects)
      layer.fail("tile number " + std::to_string(gid) + " is a picture of an object type from " +
                 tilesets[which].name + ": place it on an object layer");
    tl.sprite_of_cell[i] = art_of_tileset[static_cast<std::size_t>(which)];
    tl.frame_of_cell[i] = local;
    if (auto it = tilesets[which].collision.find(local); it != tilesets[which].collision.end())
      collision[i] = it->second;
    if (auto it = tilesets[which].collision_height.find(local);
        it != tilesets[which].collision_height.end())
      box_height[i] = std::min<double>(it->second, tile_h);
  }
  // Runs of colliding tiles along a row become one terrain box each.
  const auto cols = static_cast<std::size_t>(tl.columns);
  for (std::size_t r = 0; r < static_cast<std::size_t>(tl.rows); ++r) {
    std::size_t c = 0;
    while (c < cols) {
      const std::string& kind = collision[r * cols + c];
      if (kind.empty()) {
        ++c;
        continue;
      }
      const double h = box_height[r * cols + c];
      std::size_t end = c + 1;
      while (end < cols && collision[r * cols + end] == kind && box_height[r * cols + end] == h)
        ++end;
      PlacedObject box;
      box.type = kind == "solid" ? "Solid" : "OneWay";
      box.name = tl.name;
      box.x = static_cast<double>(c) * tile_w;
      box.y = static_cast<double>(r) * tile_h;
      box.width = static_cast<double>(end - c) * tile_w;
      box.height = h;
      box.depth = depth;
      room.objects.push_back(box);
      c = end;
    }
  }
  room.tile_layers.push_back(std::move(tl));
}

// A tile object shows a picture from an object tileset; it is an object of
// its own class, or else of its tile's. A picture of another type than the
// object's own would show the designer something the game does not make.
std::string tile_object_type(const JsonValue& o, const std::vector<Tileset>& tilesets,
                             const std::string& own) {
  // the top bits are Tiled's flip flags, which the game does not read
  const int gid = static_cast<int>(o.integer("gid", 0, 0xFFFFFFFFLL) & kMaxGid);
  const Tileset* ts = holding(tilesets, gid);
  const std::string tile = "tile " + std::to_string(gid);
  if (!ts) o.fail("gid", tile + " belongs to no tileset");
  if (!ts->objects)
    o.fail("gid", tile + " is terrain from " + ts->name + ", not a picture of an object type");
  const auto it = ts->object_type.find(gid - ts->firstgid);
  if (it == ts->object_type.end())
    o.fail("gid", tile + " of " + ts->name + " pictures no object type");
  if (!own.empty() && own != it->second)
    o.fail("gid", "shows a " + it->second + " but the object's class is " + own);
  return it->second;
}

void read_object_layer(const JsonValue& layer, const std::vector<Tileset>& tilesets,
                       RoomLayout& room, double depth) {
  if (!layer.has("objects") || !layer.at("objects").is_array())
    layer.fail("an object layer without a list of objects");
  for (const JsonValue& item : layer.list("objects")) {
    item.expect_object();
    PlacedObject obj;
    obj.layout_id = static_cast<int>(item.integer("id", 0, 0, INT_MAX));
    const JsonValue o = titled(item, layer.place(), "object " + std::to_string(obj.layout_id));
    obj.type = o.text("class", "");
    if (obj.type.empty()) obj.type = o.text("type", "");
    const bool tile_object = o.has("gid");
    if (tile_object) obj.type = tile_object_type(o, tilesets, obj.type);
    if (obj.type.empty())
      layer.fail("object " + std::to_string(obj.layout_id) +
                 " has no class naming its object type");
    obj.name = o.text("name", "");
    obj.x = o.number("x", -kMaxPlace, kMaxPlace);
    obj.y = o.number("y", -kMaxPlace, kMaxPlace);
    obj.width = o.number("width", 0.0, 0.0, kMaxPlace);
    obj.height = o.number("height", 0.0, 0.0, kMaxPlace);
    // a tile object's size is only how large Tiled shows its picture
    if (tile_object) obj.width = obj.height = 0;
    obj.depth = depth;
    obj.properties = read_properties(o);
    if (auto it = obj.properties.find("depth"); it != obj.properties.end())
      if (auto* d = std::get_if<double>(&it->second)) obj.depth = *d;
    room.objects.push_back(std::move(obj));
  }
}

// "#rrggbb" or "#aarrggbb"; the alpha is not used.
Color read_color(const JsonValue& map) {
  const std::string c = map.text("backgroundcolor");
  const bool shaped = (c.size() == 7 || c.size() == 9) && c[0] == '#' &&
                      c.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!shaped) map.fail("backgroundcolor", "'" + c + "' is not a colour (#rrggbb or #aarrggbb)");
  const unsigned v = static_cast<unsigned>(std::stoul(c.substr(c.size() - 6), nullptr, 16));
  return Color{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
               static_cast<std::uint8_t>(v)};
}

RoomLayout read_room(const JsonValue& map, const std::filesystem::path& file,
                     const std::string& room_name) {
  if (!map.is_object()) map.fail("not a Tiled map");
  if (map.flag("infinite", false)) map.fail("infinite maps are not supported");

  RoomLayout room;
  room.name = room_name;
  room.file = map.file();
  const int tile_w = static_cast<int>(map.integer("tilewidth", 1, kMaxTileSize));
  const int tile_h = static_cast<int>(map.integer("tileheight", 1, kMaxTileSize));
  room.properties = read_properties(map);
  const Properties& p = room.properties;
  const double tiles_w = static_cast<double>(map.integer("width", 0, kMaxGrid)) * tile_w;
  const double tiles_h = static_cast<double>(map.integer("height", 0, kMaxGrid)) * tile_h;
  room.width = number_prop(p, "width", tiles_w, 0, kMaxRoomSize, map);
  room.height = number_prop(p, "height", tiles_h, 0, kMaxRoomSize, map);
  if (room.width > kMaxRoomSize || room.height > kMaxRoomSize)
    map.fail("the room is " + plain(room.width) + " x " + plain(room.height) + " units; at most " +
             plain(kMaxRoomSize) + " each way");
  const double speed = number_prop(p, "speed", 60, 0, kMaxNumber, map);
  if (speed != 60 && speed != 30) map.fail("room speed must be 60 or 30");
  room.speed = static_cast<int>(speed);
  room.backdrop = string_prop(p, "backdrop", map);
  room.view.w = number_prop(p, "view_w", 640, 1, kMaxRoomSize, map);
  room.view.h = number_prop(p, "view_h", 360, 1, kMaxRoomSize, map);
  room.view.x = number_prop(p, "view_x", 0, -kMaxPlace, kMaxPlace, map);
  room.view.y = number_prop(p, "view_y", 0, -kMaxPlace, kMaxPlace, map);
  room.view.port_w = static_cast<int>(
      number_prop(p, "port_w", std::min(room.view.w * 2, kMaxPort), 1, kMaxPort, map));
  room.view.port_h = static_cast<int>(
      number_prop(p, "port_h", std::min(room.view.h * 2, kMaxPort), 1, kMaxPort, map));
  room.view.follow = string_prop(p, "view_follow", map);
  if (map.has("backgroundcolor")) room.background = read_color(map);

  std::vector<Tileset> tilesets;
  for (const JsonValue& ref : map.list("tilesets", /*optional*/ true)) {
    ref.expect_object();
    tilesets.push_back(read_tileset(ref, file));
  }

  const std::vector<JsonValue> layers = map.list("layers", /*optional*/ true);
  const int n = static_cast<int>(layers.size());
  for (int i = 0; i < n; ++i) {
    layers[i].expect_object();
    const JsonValue layer = titled(layers[i], "", "layer '" + layers[i].text("name", "") + "'");
    const Properties lp = read_properties(layer);
    // The first layer is the furthest back.
    double depth = (n - i) * 100.0;
    if (auto it = lp.find("depth"); it != lp.end())
      if (auto* d = std::get_if<double>(&it->second)) depth = *d;
    const std::string type = layer.text("type", "");
    if (type == "tilelayer")
      read_tile_layer(layer, tilesets, room, depth, tile_w, tile_h);
    else if (type == "objectgroup")
      read_object_layer(layer, tilesets, room, depth);
    else if (type == "imagelayer" || type == "group")
      continue;
    else
      layer.fail("unknown layer type '" + type + "'");
  }
  return room;
}

}  // namespace

RoomLayout load_tiled_room(const std::filesystem::path& file, const std::string& room_name) {
  try {
    const json map = read_json_file(file);
    return read_room(JsonValue(map, file.string()), file, room_name);
  } catch (const JsonError& e) {
    throw LayoutError(e.what());
  }
}

RoomLayout parse_tiled_room(std::string_view text, const std::filesystem::path& file,
                            const std::string& room_name) {
  try {
    const json map = parse_json(text, file.string());
    return read_room(JsonValue(map, file.string()), file, room_name);
  } catch (const JsonError& e) {
    throw LayoutError(e.what());
  }
}

}  // namespace hopland
