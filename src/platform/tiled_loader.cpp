#include "platform/tiled_loader.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/layout_error.hpp"

namespace hopland {

namespace {

using nlohmann::json;

struct Tileset {
  int firstgid = 1;
  int tilecount = 0;
  std::string sprite;
  std::map<int, std::string> collision;  // tile id -> "solid" / "oneway"
  std::map<int, double> collision_height;  // tile id -> box height from the tile's top
};

json read_json(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw LayoutError(file.string() + ": cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  try {
    return json::parse(ss.str());
  } catch (const json::parse_error& e) {
    throw LayoutError(file.string() + ": not valid JSON: " + e.what());
  }
}

Properties read_properties(const json& owner, const std::string& where) {
  Properties props;
  if (!owner.contains("properties")) return props;
  const json& list = owner.at("properties");
  if (!list.is_array()) throw LayoutError(where + ": \"properties\" must be a list");
  for (const json& p : list) {
    if (!p.is_object() || !p.contains("name") || !p.contains("value") || !p["name"].is_string())
      throw LayoutError(where + ": a property lacks its name or value");
    const std::string name = p["name"];
    const json& v = p["value"];
    if (v.is_boolean()) props[name] = v.get<bool>();
    else if (v.is_number()) props[name] = v.get<double>();
    else if (v.is_string()) props[name] = v.get<std::string>();
    else throw LayoutError(where + ": property '" + name + "' has an unsupported value");
  }
  return props;
}

double number_prop(const Properties& props, const std::string& name, double fallback,
                   const std::string& where) {
  auto it = props.find(name);
  if (it == props.end()) return fallback;
  if (auto* d = std::get_if<double>(&it->second)) return *d;
  throw LayoutError(where + ": room property '" + name + "' must be a number");
}

std::string string_prop(const Properties& props, const std::string& name, const std::string& where) {
  auto it = props.find(name);
  if (it == props.end()) return {};
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  throw LayoutError(where + ": room property '" + name + "' must be a string");
}

template <class T>
T get(const json& j, const char* key, const std::string& where) {
  if (!j.contains(key)) throw LayoutError(where + ": missing \"" + key + "\"");
  try {
    return j.at(key).get<T>();
  } catch (const json::exception&) {
    throw LayoutError(where + ": \"" + key + "\" has the wrong type");
  }
}

Tileset read_tileset(const json& ref, const std::filesystem::path& map_file) {
  Tileset ts;
  const std::string map_where = map_file.string();
  ts.firstgid = get<int>(ref, "firstgid", map_where + ": tileset");
  json body = ref;
  std::string where = map_where;
  if (ref.contains("source")) {
    const auto path = map_file.parent_path() / get<std::string>(ref, "source", map_where);
    body = read_json(path);
    where = path.string();
  }
  ts.tilecount = body.value("tilecount", 0);
  const Properties props = read_properties(body, where);
  ts.sprite = string_prop(props, "sprite", where);
  if (ts.sprite.empty()) throw LayoutError(where + ": the tileset has no \"sprite\" property naming its art");
  if (body.contains("tiles")) {
    for (const json& tile : body.at("tiles")) {
      const int id = get<int>(tile, "id", where + ": tile");
      const Properties tp = read_properties(tile, where + ": tile " + std::to_string(id));
      auto it = tp.find("collision");
      if (it == tp.end()) continue;
      auto* s = std::get_if<std::string>(&it->second);
      if (!s || (*s != "solid" && *s != "oneway"))
        throw LayoutError(where + ": tile " + std::to_string(id) +
                          ": \"collision\" must be \"solid\" or \"oneway\"");
      ts.collision[id] = *s;
      // a plank drawn in the top of its tile collides only there
      if (auto h = tp.find("collision_height"); h != tp.end()) {
        auto* v = std::get_if<double>(&h->second);
        if (!v || *v <= 0)
          throw LayoutError(where + ": tile " + std::to_string(id) +
                            ": \"collision_height\" must be a positive number");
        ts.collision_height[id] = *v;
      }
    }
  }
  return ts;
}

void read_tile_layer(const json& layer, const std::vector<Tileset>& tilesets, RoomLayout& room,
                     double depth, int tile_w, int tile_h, const std::string& where) {
  TileLayer tl;
  tl.name = layer.value("name", "");
  tl.depth = depth;
  tl.visible = layer.value("visible", true);
  tl.columns = get<int>(layer, "width", where);
  tl.rows = get<int>(layer, "height", where);
  tl.tile_w = tile_w;
  tl.tile_h = tile_h;
  const auto data = get<std::vector<std::int64_t>>(layer, "data", where);
  if (data.size() != static_cast<std::size_t>(tl.columns) * static_cast<std::size_t>(tl.rows))
    throw LayoutError(where + ": has " + std::to_string(data.size()) + " tiles for a " +
                      std::to_string(tl.columns) + " x " + std::to_string(tl.rows) + " grid");
  for (const auto& ts : tilesets) tl.sprite_names.push_back(ts.sprite);
  tl.sprite_of_cell.assign(data.size(), -1);
  tl.frame_of_cell.assign(data.size(), 0);
  std::vector<std::string> collision(data.size());
  std::vector<double> box_height(data.size(), tile_h);
  for (std::size_t i = 0; i < data.size(); ++i) {
    // the top bits of a tile number are Tiled's flip flags
    const int gid = static_cast<int>(data[i] & 0x0FFFFFFF);
    if (gid == 0) continue;
    int which = -1;
    for (int t = 0; t < static_cast<int>(tilesets.size()); ++t)
      if (gid >= tilesets[t].firstgid) which = t;
    if (which < 0)
      throw LayoutError(where + ": tile number " + std::to_string(gid) + " belongs to no tileset");
    const int local = gid - tilesets[which].firstgid;
    tl.sprite_of_cell[i] = which;
    tl.frame_of_cell[i] = local;
    if (auto it = tilesets[which].collision.find(local); it != tilesets[which].collision.end())
      collision[i] = it->second;
    if (auto it = tilesets[which].collision_height.find(local);
        it != tilesets[which].collision_height.end())
      box_height[i] = std::min<double>(it->second, tile_h);
  }
  // Runs of colliding tiles along a row become one terrain box each.
  for (int r = 0; r < tl.rows; ++r) {
    int c = 0;
    while (c < tl.columns) {
      const std::string& kind = collision[static_cast<std::size_t>(r * tl.columns + c)];
      if (kind.empty()) {
        ++c;
        continue;
      }
      const double h = box_height[static_cast<std::size_t>(r * tl.columns + c)];
      int end = c + 1;
      while (end < tl.columns && collision[static_cast<std::size_t>(r * tl.columns + end)] == kind &&
             box_height[static_cast<std::size_t>(r * tl.columns + end)] == h)
        ++end;
      PlacedObject box;
      box.type = kind == "solid" ? "Solid" : "OneWay";
      box.name = tl.name;
      box.x = c * tile_w;
      box.y = r * tile_h;
      box.width = (end - c) * tile_w;
      box.height = h;
      box.depth = depth;
      room.objects.push_back(box);
      c = end;
    }
  }
  room.tile_layers.push_back(std::move(tl));
}

void read_object_layer(const json& layer, RoomLayout& room, double depth, const std::string& where) {
  if (!layer.contains("objects") || !layer["objects"].is_array())
    throw LayoutError(where + ": an object layer without a list of objects");
  for (const json& o : layer["objects"]) {
    PlacedObject obj;
    obj.layout_id = o.value("id", 0);
    const std::string owhere = where + ": object " + std::to_string(obj.layout_id);
    obj.type = o.value("class", std::string{});
    if (obj.type.empty()) obj.type = o.value("type", std::string{});
    if (obj.type.empty()) throw LayoutError(owhere + " has no class naming its object type");
    obj.name = o.value("name", "");
    obj.x = get<double>(o, "x", owhere);
    obj.y = get<double>(o, "y", owhere);
    obj.width = o.value("width", 0.0);
    obj.height = o.value("height", 0.0);
    obj.depth = depth;
    obj.properties = read_properties(o, owhere);
    if (auto it = obj.properties.find("depth"); it != obj.properties.end())
      if (auto* d = std::get_if<double>(&it->second)) obj.depth = *d;
    room.objects.push_back(std::move(obj));
  }
}

}  // namespace

RoomLayout load_tiled_room(const std::filesystem::path& file, const std::string& room_name) {
  const json map = read_json(file);
  const std::string where = file.string();
  if (!map.is_object()) throw LayoutError(where + ": not a Tiled map");
  if (map.value("infinite", false)) throw LayoutError(where + ": infinite maps are not supported");

  RoomLayout room;
  room.name = room_name;
  room.file = where;
  const int tile_w = get<int>(map, "tilewidth", where);
  const int tile_h = get<int>(map, "tileheight", where);
  room.properties = read_properties(map, where);
  const Properties& p = room.properties;
  room.width = number_prop(p, "width", get<int>(map, "width", where) * tile_w, where);
  room.height = number_prop(p, "height", get<int>(map, "height", where) * tile_h, where);
  room.speed = static_cast<int>(number_prop(p, "speed", 60, where));
  if (room.speed != 60 && room.speed != 30) throw LayoutError(where + ": room speed must be 60 or 30");
  room.backdrop = string_prop(p, "backdrop", where);
  room.view.w = number_prop(p, "view_w", 640, where);
  room.view.h = number_prop(p, "view_h", 360, where);
  room.view.x = number_prop(p, "view_x", 0, where);
  room.view.y = number_prop(p, "view_y", 0, where);
  room.view.port_w = static_cast<int>(number_prop(p, "port_w", room.view.w * 2, where));
  room.view.port_h = static_cast<int>(number_prop(p, "port_h", room.view.h * 2, where));
  room.view.follow = string_prop(p, "view_follow", where);
  if (map.contains("backgroundcolor")) {
    const std::string c = map["backgroundcolor"];
    // "#rrggbb" or "#aarrggbb"
    if (c.size() == 7 || c.size() == 9) {
      const std::string rgb = c.substr(c.size() - 6);
      const unsigned v = static_cast<unsigned>(std::stoul(rgb, nullptr, 16));
      room.background = Color{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                              static_cast<std::uint8_t>(v)};
    }
  }

  std::vector<Tileset> tilesets;
  if (map.contains("tilesets"))
    for (const json& ref : map["tilesets"]) tilesets.push_back(read_tileset(ref, file));

  const json& layers = map.contains("layers") ? map["layers"] : json::array();
  const int n = static_cast<int>(layers.size());
  for (int i = 0; i < n; ++i) {
    const json& layer = layers[i];
    const std::string lwhere = where + ": layer '" + layer.value("name", "") + "'";
    const Properties lp = read_properties(layer, lwhere);
    // The first layer is the furthest back.
    double depth = (n - i) * 100.0;
    if (auto it = lp.find("depth"); it != lp.end())
      if (auto* d = std::get_if<double>(&it->second)) depth = *d;
    const std::string type = layer.value("type", "");
    if (type == "tilelayer") read_tile_layer(layer, tilesets, room, depth, tile_w, tile_h, lwhere);
    else if (type == "objectgroup") read_object_layer(layer, room, depth, lwhere);
    else if (type == "imagelayer" || type == "group") continue;
    else throw LayoutError(lwhere + ": unknown layer type '" + type + "'");
  }
  return room;
}

}  // namespace hopland
