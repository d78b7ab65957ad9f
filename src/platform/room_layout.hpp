#pragma once
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.hpp"

namespace hopland {

using PropertyValue = std::variant<double, bool, std::string>;
using Properties = std::map<std::string, PropertyValue>;

// An object placed by the layout: its type, its place and its creation fields.
struct PlacedObject {
  int layout_id = 0;  // the object's id in the layout file, for error messages
  std::string type;
  std::string name;
  double x = 0, y = 0;
  double width = 0, height = 0;  // rectangles (terrain boxes, zones)
  double depth = 0;              // the layer's, unless a "depth" property says otherwise
  Properties properties;
};

// A grid of tiles drawn at one depth; tile n of the layer is drawn as frame
// n - firstgid of its tileset's sprite.
struct TileLayer {
  std::string name;
  double depth = 0;
  int columns = 0, rows = 0;
  int tile_w = 64, tile_h = 64;
  std::vector<int> sprite_of_cell;  // index into sprite_names, -1 for empty
  std::vector<int> frame_of_cell;
  std::vector<std::string> sprite_names;
  bool visible = true;
};

struct ViewSetup {
  double x = 0, y = 0, w = 640, h = 360;
  int port_w = 1280, port_h = 720;
  std::string follow;  // object type the view keeps centred, if any
};

// A room as its layout file describes it, before any object exists.
struct RoomLayout {
  std::string name;
  std::string file;
  double width = 0, height = 0;
  int speed = 60;
  Color background{100, 180, 230};
  std::string backdrop;  // sprite of the scrolling backdrop
  ViewSetup view;
  std::vector<TileLayer> tile_layers;
  std::vector<PlacedObject> objects;  // in layout order: the order they are created
  Properties properties;
};

}  // namespace hopland
