// The object tileset Tiled shows a designer (data/rooms/tilesets/objects.tsj)
// is the game's own: `hopland --export-tiled-objects` writes the committed
// description from the registered types and the compiled art, and the
// shipped rooms place their objects as its pictures without changing what
// the game makes of them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/json_reader.hpp"
#include "platform/tiled_loader.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_paths.hpp"

namespace hopland::test {
namespace {

std::filesystem::path rooms_dir() { return source_dir().parent_path() / "data" / "rooms"; }

TEST(TiledObjects, TheExportedTilesetIsTheCommittedOne) {
  const auto dir = fresh_temp_dir("hopland-objects-");
  // the export keeps the tile numbers of the file it replaces
  std::filesystem::copy_file(rooms_dir() / "tilesets" / "objects.tsj", dir / "objects.tsj");
  const std::string cmd =
      game_exe().string() + " --export-tiled-objects " + (dir / "objects.tsj").string();
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  EXPECT_TRUE(read_text(dir / "objects.tsj") == read_text(rooms_dir() / "tilesets" / "objects.tsj"))
      << "data/rooms/tilesets/objects.tsj is out of date: run build/hopland --export-tiled-objects "
         "data/rooms/tilesets/objects.tsj, then tools/rooms/object_pictures.py";
  EXPECT_GT(std::filesystem::file_size(dir / "objects" / "Coin.png"), 0u);
  std::filesystem::remove_all(dir);
}

// The room as it was before its objects had pictures: every tile object a
// plain point object of its class, and no object tileset.
nlohmann::json without_pictures(nlohmann::json map, int* pictures) {
  nlohmann::json tilesets = nlohmann::json::array();
  for (const auto& t : map["tilesets"])
    if (t.value("source", "") != "tilesets/objects.tsj") tilesets.push_back(t);
  map["tilesets"] = tilesets;
  for (auto& layer : map["layers"]) {
    if (!layer.contains("objects")) continue;
    for (auto& o : layer["objects"])
      if (o.contains("gid")) {
        o.erase("gid");
        o["width"] = 0;
        o["height"] = 0;
        o["point"] = true;
        ++*pictures;
      }
  }
  return map;
}

// What the game reads of a layout, object by object and tile by tile.
std::string layout_of(const std::filesystem::path& room) {
  const RoomLayout l = load_tiled_room(room, room.stem().string());
  nlohmann::json out;
  for (const TileLayer& t : l.tile_layers)
    out["tiles"].push_back({t.name, t.depth, t.visible, t.columns, t.rows, t.sprite_names,
                            t.sprite_of_cell, t.frame_of_cell});
  for (const PlacedObject& o : l.objects) {
    nlohmann::json props;
    for (const auto& property : o.properties) {
      const std::string& key = property.first;  // clang 14 cannot capture a structured binding
      std::visit([&](const auto& v) { props[key] = v; }, property.second);
    }
    out["objects"].push_back(
        {o.layout_id, o.type, o.name, o.x, o.y, o.width, o.height, o.depth, props});
  }
  return out.dump();
}

std::string dump_of(const std::filesystem::path& room, const std::filesystem::path& dump) {
  const std::string cmd = game_exe().string() + " --headless --room-file " + room.string() +
                          " --frames 61 --dump-every 30 --dump " + dump.string() +
                          " >/dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  return read_text(dump);
}

TEST(TiledObjects, ShippedRoomsPlayTheSameWithTheirObjectsAsPictures) {
  for (const char* name : {"Level1.tmj", "Level23.tmj", "MenuRoom.tmj"}) {
    const auto dir = fresh_temp_dir("hopland-plain-");
    std::filesystem::create_directory_symlink(rooms_dir() / "tilesets", dir / "tilesets");
    int pictures = 0;
    std::ofstream(dir / name)
        << without_pictures(read_json_file(rooms_dir() / name), &pictures).dump(1);
    EXPECT_GT(pictures, 10) << name << " places its objects as pictures";
    EXPECT_TRUE(layout_of(rooms_dir() / name) == layout_of(dir / name)) << name;
    const std::string shipped = dump_of(rooms_dir() / name, dir / "shipped.dump");
    EXPECT_FALSE(shipped.empty()) << name;
    EXPECT_TRUE(shipped == dump_of(dir / name, dir / "plain.dump")) << name;
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
}  // namespace hopland::test
