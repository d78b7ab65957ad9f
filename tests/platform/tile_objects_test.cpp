// Tile objects: an object placed as a picture from an object tileset (what
// Tiled shows when a designer drags a type's picture into a map) is an
// object of its own class, or else of its picture's type; a picture that
// names nothing the game makes is an error naming the file and the object.
#include <gtest/gtest.h>

#include "platform/layout_error.hpp"
#include "platform/tiled_loader.hpp"
#include "support/test_paths.hpp"

namespace hopland {
namespace {

// A map of the fixture folder: a terrain tileset embedded at 1 (4 tiles),
// the object tileset pictures.tsj at 5 (Thing is tile 5), and `objects`.
std::string map_with(const std::string& objects, const std::string& tiles = "0, 0",
                     const std::string& pictures = "pictures.tsj") {
  return R"({ "type": "map", "orientation": "orthogonal", "width": 2, "height": 1,
    "tilewidth": 64, "tileheight": 64,
    "tilesets": [
      { "firstgid": 1, "name": "terrain", "tilecount": 4,
        "properties": [ { "name": "sprite", "type": "string", "value": "tiles_test" } ] },
      { "firstgid": 5, "source": ")" +
         pictures + R"(" } ],
    "layers": [
      { "type": "tilelayer", "name": "ground", "width": 2, "height": 1, "data": [ )" +
         tiles + R"( ] },
      { "type": "objectgroup", "name": "things", "objects": [ )" +
         objects + R"( ] } ] })";
}

std::filesystem::path fixture_map() { return test::fixture("platform/rooms/tile_objects.tmj"); }

TEST(TileObjects, TakeTheirTypeFromTheirClassOrElseTheirPicture) {
  const RoomLayout l = parse_tiled_room(
      map_with(R"({ "id": 3, "gid": 5, "x": 100, "y": 50, "width": 96, "height": 48 },
                 { "id": 4, "type": "Thing", "gid": 2147483653, "x": 10, "y": 20, "width": 96, "height": 96,
                   "properties": [ { "name": "speed", "type": "float", "value": 2 } ] })"),
      fixture_map(), "Pictures");
  ASSERT_EQ(l.objects.size(), 2u);
  EXPECT_EQ(l.objects[0].type, "Thing");
  EXPECT_EQ(l.objects[0].x, 100);
  EXPECT_EQ(l.objects[0].y, 50);
  // the size is only how large Tiled shows the picture, not a box
  EXPECT_EQ(l.objects[0].width, 0);
  EXPECT_EQ(l.objects[0].height, 0);
  // a flipped picture is the same object; the game reads xscale, not Tiled's flips
  EXPECT_EQ(l.objects[1].type, "Thing");
  EXPECT_EQ(std::get<double>(l.objects[1].properties.at("speed")), 2);
}

TEST(TileObjects, BadPicturesAreErrorsNamingTheFileAndTheObject) {
  struct Case {
    const char* what;
    std::string map;
    const char* fault;
  };
  const std::string thing_at = R"(, "x": 0, "y": 0, "width": 96, "height": 96 })";
  const Case cases[] = {
      {"tile number zero", map_with(R"({ "id": 3, "gid": 0)" + thing_at),
       "object 3: gid: tile 0 belongs to no tileset"},
      {"a picture no tile of the object tileset holds",
       map_with(R"({ "id": 4, "gid": 40)" + thing_at),
       "object 4: gid: tile 40 of 'pictures.tsj' pictures no object type"},
      {"a tile of the object tileset without a type", map_with(R"({ "id": 5, "gid": 6)" + thing_at),
       "object 5: gid: tile 6 of 'pictures.tsj' pictures no object type"},
      {"a terrain tile placed as an object", map_with(R"({ "id": 6, "gid": 2)" + thing_at),
       "object 6: gid: tile 2 is terrain from the tileset embedded at 1, not a picture of an "
       "object type"},
      {"a picture of another type than the object's class",
       map_with(R"({ "id": 7, "type": "Snail", "gid": 5)" + thing_at),
       "object 7: gid: shows a Thing but the object's class is Snail"},
      {"a tile number that is no number", map_with(R"({ "id": 8, "gid": "5")" + thing_at),
       "object 8: gid"},
      {"the object tileset's file is missing",
       map_with(R"({ "id": 9, "gid": 5)" + thing_at, "0, 0", "lost.tsj"),
       "source: 'lost.tsj' cannot be read"},
      {"a map that lists no object tileset",
       R"({ "type": "map", "orientation": "orthogonal", "width": 1, "height": 1, "tilewidth": 64,
            "tileheight": 64, "layers": [ { "type": "objectgroup", "name": "things", "objects": [
              { "id": 12, "gid": 31)" +
           thing_at + " ] } ] }",
       "layer 'things': object 12: gid: tile 31 belongs to no tileset"},
      {"an object's picture painted in a tile layer", map_with("", "1, 5"),
       "layer 'ground': tile number 5 is a picture of an object type from 'pictures.tsj'"},
  };
  for (const Case& c : cases) {
    try {
      parse_tiled_room(c.map, fixture_map(), "Bad");
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const LayoutError& e) {
      const std::string msg = e.what();
      EXPECT_NE(msg.find(fixture_map().string()), std::string::npos) << c.what << ": " << msg;
      EXPECT_NE(msg.find(c.fault), std::string::npos) << c.what << ": " << msg;
    }
  }
}

}  // namespace
}  // namespace hopland
