#include <gtest/gtest.h>

#include <set>

#include "support/test_game.hpp"

namespace hopland {
namespace {

// Counts its steps, and asks for the late room on its third.
class Walker : public Instance {
 public:
  void step() override {
    if (++steps == 3) room().game().goto_room("LateRoom");
  }
  int steps = 0;
};

class RoomArrivalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.game().set_room_file("LateRoom", HOPLAND_TEST_DIR "/platform/rooms/late_room.tmj");
    game.game().set_room_arrival(
        [this](const std::string& room) { return arrived.count(room) > 0; });
  }
  Walker& walker() {
    return *static_cast<Walker*>(
        game.room().all_of_type(game.game().types().find("Walker").value())[0]);
  }
  // The frame shows only the loading text.
  void expect_loading_screen() {
    const Frame& f = game.game().frame();
    EXPECT_TRUE(f.room.empty());
    ASSERT_EQ(f.screen.size(), 1u);
    const auto* text = std::get_if<DrawTextCmd>(&f.screen[0]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Loading…");
  }
  std::set<std::string> arrived;
  test::TestGame game{[](TypeRegistry& t) { t.add<Walker>("Walker"); }};
};

TEST_F(RoomArrivalTest, AChangeToARoomNotYetArrivedWaitsWithTheRoomStandingStill) {
  game.start(test::layout(640, 360, {test::place("Walker", 100, 100)}));
  game.frames(3);  // the third step asks for the late room
  ASSERT_EQ(game.game().waiting_for(), std::optional<std::string>("LateRoom"));
  expect_loading_screen();
  game.frames(20);
  EXPECT_EQ(walker().steps, 3) << "the room ran while the game waited";
  EXPECT_EQ(game.room().name(), "TestRoom");
  expect_loading_screen();

  arrived.insert("LateRoom");
  game.frames(1);
  EXPECT_EQ(game.room().name(), "LateRoom");
  EXPECT_FALSE(game.game().waiting_for());
  EXPECT_TRUE(game.game().errors().empty());
}

TEST_F(RoomArrivalTest, TheFirstRoomWaitsWhenItHasNotArrived) {
  ASSERT_TRUE(game.game().start_room("LateRoom"));
  EXPECT_FALSE(game.game().has_room());
  game.frames(5);
  EXPECT_FALSE(game.game().quit_requested());
  expect_loading_screen();
  arrived.insert("LateRoom");
  game.frames(1);
  ASSERT_TRUE(game.game().has_room());
  EXPECT_EQ(game.room().name(), "LateRoom");
}

TEST_F(RoomArrivalTest, WithoutAnArrivalCheckEveryRoomIsThere) {
  game.game().set_room_arrival(nullptr);
  game.start(test::layout(640, 360, {test::place("Walker", 100, 100)}));
  game.frames(4);
  EXPECT_EQ(game.room().name(), "LateRoom");
}

}  // namespace
}  // namespace hopland
