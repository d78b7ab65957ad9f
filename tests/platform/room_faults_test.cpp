// Broken room files: each fault gives an error naming the file and the fault,
// and the room that was running goes on, whether the broken room is started
// directly or reached by a room change in the middle of play.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/layout_error.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_game.hpp"

namespace hopland {
namespace {

using nlohmann::json;

// The field is visited under the same name as the `ticks` property in good_room. In the running
// room a Ticker starts from 0, so its count is the number of steps it has made, and the
// room-change test relies on that.
class Ticker : public Instance {
 public:
  double ticks = 0;
  void step() override { ++ticks; }
  void fields(FieldVisitor& v) override { v.field("ticks", ticks); }
};

// A small good room: a tileset in a file beside it, one tile layer, one
// object layer with one Ticker.
json good_room() {
  // Several faults below reach into this room by position: layer 0 is the tile layer, layer 1 the
  // object layer, property 0 is view_w, and the one object has id 3. Reordering it would move
  // those faults elsewhere. The six tiles are two rows of three, the upper row empty and the lower
  // row all tile 1.
  return json::parse(R"({
    "type": "map", "infinite": false, "width": 3, "height": 2, "tilewidth": 64, "tileheight": 64,
    "backgroundcolor": "#336699",
    "properties": [ { "name": "view_w", "type": "float", "value": 320 } ],
    "tilesets": [ { "firstgid": 1, "source": "tilesets/ground.tsj" } ],
    "layers": [
      { "type": "tilelayer", "name": "terrain", "width": 3, "height": 2, "data": [0, 0, 0, 1, 1, 1] },
      { "type": "objectgroup", "name": "things", "objects": [
        { "id": 3, "type": "Ticker", "x": 64, "y": 32,
          "properties": [ { "name": "ticks", "type": "int", "value": 5 } ] } ] }
    ] })");
}

// With firstgid 1, tile id 0 here is the number 1 in the room's data, so the room's lower row is
// solid. The sprite name must match the one in tiles_art.
const char* const kTileset = R"({ "tilecount": 1,
  "properties": [ { "name": "sprite", "type": "string", "value": "tiles" } ],
  "tiles": [ { "id": 0, "properties": [ { "name": "collision", "type": "string", "value": "solid" } ] } ] })";

// These helpers return references into the room, so a fault assigned through them changes the room
// itself and not a copy.
json& layer(json& room, int i) { return room["layers"][i]; }
json& object(json& room) { return room["layers"][1]["objects"][0]; }
json prop(const char* name, json value) {
  return json{{"name", name}, {"value", std::move(value)}};
}

// One row of the table. A row spoils the parsed room, replaces a piece of its text, or could do
// both, in that order; a null `spoil` or `from` skips that step.
struct RoomFault {
  const char* name;
  std::function<void(json&)> spoil;
  // Replaces the first `from` in the room's text by `to` (for what a JSON
  // value cannot hold, such as 1e400).
  const char* from = nullptr;
  const char* to = nullptr;
  // An empty text is found in any message, so a row has to fill this in for the check to mean
  // something.
  const char* fault = "";  // part of the message
};

// GoogleTest finds this by its name and prints the case's name in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const RoomFault& c, std::ostream* os) { *os << c.name; }

class RoomFaults : public ::testing::TestWithParam<RoomFault> {
 protected:
  // The tileset is written for every case, so that a case fails for its own fault and not for a
  // missing file. The fifo serves the case that names a pipe as its tileset; opening a pipe to
  // read would normally block until something writes to it.
  void SetUp() override {
    std::filesystem::create_directories(dir_ / "tilesets");
    std::ofstream(dir_ / "tilesets" / "ground.tsj") << kTileset;
    ::mkfifo((dir_ / "tilesets" / "fifo.tsj").c_str(), 0600);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The room with the case's fault, written beside its tileset.
  std::filesystem::path write_bad_room() {
    const RoomFault& c = GetParam();
    json room = good_room();
    if (c.spoil) c.spoil(room);
    // The indent matters: dump(1) puts a space after each colon, which the search text \"x\": 64
    // needs. Compact output would have \"x\":64 and the replacement would not be found.
    std::string text = room.dump(1);
    if (c.from) {
      const auto at = text.find(c.from);
      // ASSERT_NE cannot be used in a function that returns a value, so the miss is reported here
      // and the test below keeps replace from being called with npos.
      EXPECT_NE(at, std::string::npos) << c.from;
      if (at != std::string::npos) text.replace(at, std::strlen(c.from), c.to);
    }
    const auto file = dir_ / "Bad.tmj";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // game opens it.
    std::ofstream(file) << text;
    return file;
  }

  static RoomLayout running_room() {
    RoomLayout l = test::layout(640, 480, {test::place("Ticker", 0, 0)});
    return l;
  }

  static void expect_one_error_naming(test::TestGame& g, const std::filesystem::path& file) {
    // An assertion rather than an expectation, because the next line reads errors()[0]. The exact
    // count also checks that one fault is reported once, even when it is met during play.
    ASSERT_EQ(g.game().errors().size(), 1u);
    const std::string& msg = g.game().errors()[0];
    EXPECT_NE(msg.find(file.string()), std::string::npos) << msg;
    EXPECT_NE(msg.find(GetParam().fault), std::string::npos) << msg;
  }

  // GoogleTest makes a new fixture object for each test, so each case gets a folder of its own.
  std::filesystem::path dir_ = test::fresh_temp_dir("hopland-room-faults-");
};

void register_ticker(TypeRegistry& t) { t.add<Ticker>("Ticker"); }

// The tileset names the sprite \"tiles\", so the bank needs one under that name, here 64 by 64
// like the room's tiles. Its single frame is left empty.
SpriteBank tiles_art() {
  SpriteBank bank;
  Sprite s;
  s.name = "tiles";
  s.width = s.height = 64;
  s.frames.push_back({});
  bank.add(s);
  return bank;
}

TEST_P(RoomFaults, TheErrorNamesTheFileAndTheRunningRoomGoesOn) {
  const auto file = write_bad_room();
  test::TestGame g(register_ticker, tiles_art());
  g.start(running_room());
  g.game().set_room_file("Bad", file);
  // The failure must show in the return value, while the room started before stays current.
  EXPECT_FALSE(g.game().start_room("Bad"));
  EXPECT_EQ(g.room().name(), "TestRoom");
  expect_one_error_naming(g, file);
}

TEST_P(RoomFaults, ReachedInPlayTheRunningRoomGoesOn) {
  const auto file = write_bad_room();
  test::TestGame g(register_ticker, tiles_art());
  g.start(running_room());
  g.game().set_room_file("Bad", file);
  g.frames(3);
  g.game().goto_room("Bad");
  g.frames(3);
  EXPECT_FALSE(g.game().quit_requested());
  ASSERT_TRUE(g.game().has_room());
  EXPECT_EQ(g.room().name(), "TestRoom");
  auto* ticker = dynamic_cast<Ticker*>(g.room().everything().at(0));
  ASSERT_NE(ticker, nullptr);
  // Three frames before the request and three after it give 6. A smaller count would mean a lost
  // step, and a Ticker made anew would have started again from 0.
  EXPECT_EQ(ticker->ticks, 6);  // it kept stepping through the failed change
  expect_one_error_naming(g, file);
}

// Each row is run through both tests above. The last argument turns the row's name into part of
// the test name, so names must be unique and made of letters and digits. Expected texts are
// fragments that also pin down the place: a bad id is reported as objects[0], by position, while
// faults elsewhere in that object are reported as object 3. In TileGridTooBig, 5000 tiles of 64
// come to 320000 each way, over the 100000 in the message.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoomFaults,
    ::testing::Values(
        // values of the wrong type
        RoomFault{"ColourIsANumber", [](json& r) { r["backgroundcolor"] = 5; }, nullptr, nullptr,
                  "backgroundcolor: expected a text"},
        RoomFault{"ColourIsNotHex", [](json& r) { r["backgroundcolor"] = "#zzzzzz"; }, nullptr,
                  nullptr, "'#zzzzzz' is not a colour"},
        RoomFault{"InfiniteIsAText", [](json& r) { r["infinite"] = "yes"; }, nullptr, nullptr,
                  "infinite: expected true or false"},
        RoomFault{"LayerNameIsANumber", [](json& r) { layer(r, 1)["name"] = 7; }, nullptr, nullptr,
                  "layers[1].name: expected a text"},
        RoomFault{"LayersAreAnObject",
                  [](json& r) {
                    // The layer is copied into the new value before the assignment replaces the
                    // list it came from. A list of one name and value pair becomes a JSON object,
                    // which is the wrong type wanted here.
                    r["layers"] = json{{"terrain", layer(r, 0)}};
                  },
                  nullptr, nullptr, "layers: expected a list"},
        RoomFault{"ClassIsANumber",
                  [](json& r) { object(r).erase("type"), object(r)["class"] = 12; }, nullptr,
                  nullptr, "object 3: class: expected a text"},
        RoomFault{"IdIsAText", [](json& r) { object(r)["id"] = "one"; }, nullptr, nullptr,
                  "objects[0].id: expected a whole number"},
        RoomFault{"VisibleIsAText",
                  [](json& r) { object(r)["properties"].push_back(prop("visible", "yes")); },
                  nullptr, nullptr, "object 3 (Ticker): property 'visible' must be a number"},
        RoomFault{"TileIsAFraction", [](json& r) { layer(r, 0)["data"][4] = 1.5; }, nullptr,
                  nullptr, "data: item 4 is not a tile number"},
        // a number no double holds
        RoomFault{"NumberTooBigForADouble", nullptr, "\"x\": 64", "\"x\": 1e400",
                  "not usable JSON"},
        // sizes and places beyond what a room may be
        RoomFault{"RoomTooWide", [](json& r) { r["properties"].push_back(prop("width", 1e308)); },
                  nullptr, nullptr, "must lie between"},
        RoomFault{"RoomTenMillionSquare",
                  [](json& r) {
                    // Both sizes are out of range, yet the message expected names the width and
                    // only one error may be reported.
                    r["properties"].push_back(prop("width", 1e7));
                    r["properties"].push_back(prop("height", 1e7));
                  },
                  nullptr, nullptr, "room property 'width' must lie between 0 and 100000"},
        RoomFault{"TileGridTooBig", [](json& r) { r["width"] = 5000, r["height"] = 5000; }, nullptr,
                  nullptr, "at most 100000 each way"},
        RoomFault{"TileWidthZero", [](json& r) { r["tilewidth"] = 0; }, nullptr, nullptr,
                  "tilewidth: must lie between 1 and 4096"},
        RoomFault{"FirstGidZero", [](json& r) { r["tilesets"][0]["firstgid"] = 0; }, nullptr,
                  nullptr, "tilesets[0].firstgid: must lie between 1"},
        RoomFault{"ObjectFarAway", [](json& r) { object(r)["x"] = 1e300; }, nullptr, nullptr,
                  "object 3: x: must lie between"},
        RoomFault{"ViewWidthZero", [](json& r) { r["properties"][0]["value"] = 0; }, nullptr,
                  nullptr, "room property 'view_w' must lie between 1"},
        // tileset files that are not beside the rooms, or not files
        RoomFault{"TilesetEscapes",
                  [](json& r) { r["tilesets"][0]["source"] = "../../../../../etc/passwd"; },
                  nullptr, nullptr, "must not leave the rooms' folder"},
        RoomFault{"TilesetIsADevice", [](json& r) { r["tilesets"][0]["source"] = "/dev/zero"; },
                  nullptr, nullptr, "'/dev/zero' must be a path relative to the room"},
        RoomFault{"TilesetIsAFifo",
                  [](json& r) { r["tilesets"][0]["source"] = "tilesets/fifo.tsj"; }, nullptr,
                  nullptr, "is not a regular file"},
        RoomFault{"TilesetIsAFolder", [](json& r) { r["tilesets"][0]["source"] = "tilesets"; },
                  nullptr, nullptr, "is not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without this test a mistake in good_room could make the cases above fail to load for a reason of
// its own.
TEST(RoomFaultsBase, TheGoodRoomBuilds) {
  // the table's faults are faults of this room, which itself is fine
  const auto dir = test::fresh_temp_dir("hopland-good-room-");
  std::filesystem::create_directories(dir / "tilesets");
  std::ofstream(dir / "tilesets" / "ground.tsj") << kTileset;
  std::ofstream(dir / "Good.tmj") << good_room().dump();
  test::TestGame g(register_ticker, tiles_art());
  g.game().set_room_file("Good", dir / "Good.tmj");
  EXPECT_TRUE(g.game().start_room("Good"))
      << (g.game().errors().empty() ? "" : g.game().errors()[0]);
  // With tiles of 64, the point (10, 100) lies in column 0 of row 1, where the data holds tile 1.
  // That it is solid shows the tileset beside the room was read and its collision property
  // applied.
  EXPECT_TRUE(g.room().point_in(Kind::Solid, 10, 100));
  std::filesystem::remove_all(dir);
}

// An object whose own creation fails cannot be seen by the whole-layout
// check; the old room has ended by then, so the game stops and says so.
class Unmakeable : public Instance {
 public:
  void create() override { throw LayoutError("Unmakeable: its art is gone"); }
};

TEST(RoomFaultsBase, AnObjectThatCannotBeMadeStopsTheGameOnAnError) {
  test::TestGame g([](TypeRegistry& t) {
    register_ticker(t);
    t.add<Unmakeable>("Unmakeable");
  });
  g.start(test::layout(640, 480, {test::place("Ticker", 0, 0)}));
  // Checked first, so that the true below is known to come from the second layout.
  EXPECT_FALSE(g.game().stopped_on_error());
  EXPECT_FALSE(g.game().start_layout(test::layout(640, 480, {test::place("Unmakeable", 0, 0)})));
  EXPECT_TRUE(g.game().stopped_on_error());
  // This is the opposite of the broken room files, after which the game keeps running and
  // quit_requested stays false.
  EXPECT_TRUE(g.game().quit_requested());
  ASSERT_EQ(g.game().errors().size(), 1u);
  EXPECT_NE(g.game().errors()[0].find("its art is gone"), std::string::npos);
}

}  // namespace
}  // namespace hopland
