/*
 * Checks the loading of Tiled room files, first with one good file and then with a table of broken
 * ones. The good file is read into a RoomLayout whose values are compared, and the same layout is
 * then started as a room, so that typed fields and collision are checked in play too. The broken
 * files go through start_room, which has to report the fault and leave the running room alone.
 */
#include "platform/tiled_loader.hpp"

#include <gtest/gtest.h>

#include "platform/layout_error.hpp"
#include "support/test_game.hpp"
#include "support/test_paths.hpp"

namespace hopland {
namespace {

class Thing : public Instance {
 public:
  double speed = 0;
  std::string target;
  // These strings are the property names a room file has to use, and the member behind each one
  // sets the type it accepts.
  void fields(FieldVisitor& v) override {
    v.field("speed", speed);
    v.field("target", target);
  }
};

void register_thing(TypeRegistry& t) { t.add<Thing>("Thing"); }

TEST(TiledLoader, ReadsRoomPropertiesTerrainRunsAndObjects) {
  const auto file = test::fixture("platform/rooms/terrain_and_objects.tmj");
  RoomLayout l = load_tiled_room(file, "Fixture");
  EXPECT_EQ(l.width, 6 * 64);
  EXPECT_EQ(l.height, 3 * 64);
  EXPECT_EQ(l.speed, 30);
  EXPECT_EQ(l.view.w, 320);
  EXPECT_EQ(l.backdrop, "backdrop_grass");
  EXPECT_EQ(l.background, (Color{0x33, 0x66, 0x99}));
  ASSERT_EQ(l.tile_layers.size(), 1u);
  EXPECT_EQ(l.tile_layers[0].frame_of_cell[5], 3);
  // a flipped tile keeps its collision
  // a one-way plank collides only in the top of its tiles
  std::vector<std::tuple<std::string, double, double, double, double>> boxes;
  for (const auto& o : l.objects)
    if (o.type == "Solid" || o.type == "OneWay")
      boxes.emplace_back(o.type, o.x, o.y, o.width, o.height);
  // Neighbouring solid cells come out as one box per run. With 64-pixel cells the bottom row
  // starts at y 128: cells 0 to 2 give a width of 192, cell 3 is empty, and cells 4 and 5 give 128
  // from x 256. Comparing whole vectors fixes the order of the boxes as well.
  const std::vector<std::tuple<std::string, double, double, double, double>> expected = {
      {"OneWay", 128, 0, 128, 24}, {"Solid", 0, 128, 192, 64}, {"Solid", 256, 128, 128, 64}};
  EXPECT_EQ(boxes, expected);

  test::TestGame g(register_thing);
  ASSERT_TRUE(g.game().start_layout(l));
  Thing* thing = nullptr;
  for (Instance* i : g.room().everything())
    if (i->type_name() == "Thing") thing = static_cast<Thing*>(i);
  ASSERT_NE(thing, nullptr);
  EXPECT_EQ(thing->speed, 2.5);
  EXPECT_EQ(thing->target, "MenuRoom");
  EXPECT_EQ(thing->depth, -50);
  EXPECT_TRUE(g.room().point_in(Kind::Solid, 10, 150));
  EXPECT_TRUE(g.room().point_in(Kind::OneWay, 130, 10));
  EXPECT_FALSE(g.room().point_in(Kind::OneWay, 130, 30));
  // x 200 lies in the gap between the two solid runs, from 192 to 256.
  EXPECT_FALSE(g.room().point_in(Kind::Solid, 200, 150));
}

TEST(TiledLoader, BadRoomsGiveAnErrorNamingFileObjectAndFault) {
  struct Case {
    const char* file;
    const char* fault;
  };
  const Case cases[] = {
      {"unknown_type.tmj", "object 4 has unknown type 'Snial'"},
      {"unknown_property.tmj", "object 5 (Thing): unknown property 'sped'"},
      {"wrong_property_type.tmj",
       "object 6 (Thing): property 'target' has a value of the wrong type"},
      {"wrong_tile_count.tmj", "has 3 tiles for a 2 x 2 grid"},
      {"truncated.tmj", "not valid JSON"},
      {"no_class.tmj", "object 9 has no class"},
      {"missing_file.tmj", "cannot be read"},
      {"unknown_art.tmj", "object 8 (Thing): property 'sprite' names unknown art 'snial_walk'"},
      {"unknown_follow.tmj", "the view follows unknown object type 'Plaeyr'"},
  };
  for (const Case& c : cases) {
    test::TestGame g(register_thing);
    // A good room has to be running first, or the failed start would have nothing to leave in
    // place.
    g.start(test::layout(100, 100));
    g.game().set_room_file("Bad", test::fixture(std::string("platform/rooms/") + c.file));
    EXPECT_FALSE(g.game().start_room("Bad")) << c.file;
    // the room that was running goes on
    EXPECT_EQ(g.room().name(), "TestRoom") << c.file;
    // An ASSERT, since the next line indexes the list. The game is new for each case, so the count
    // covers this file only.
    ASSERT_EQ(g.game().errors().size(), 1u) << c.file;
    const std::string& msg = g.game().errors()[0];
    EXPECT_NE(msg.find(c.file), std::string::npos) << msg;
    EXPECT_NE(msg.find(c.fault), std::string::npos) << msg;
  }
}

}  // namespace
}  // namespace hopland
