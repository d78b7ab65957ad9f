/*
 * Checks how the game waits for a room whose data has not arrived. The fixture installs an arrival
 * check that looks the room up in the set `arrived`, so a test makes the data arrive by inserting
 * the name and running a frame. Until then the frame holds just the loading text, or the failure
 * text once set_arrival_failed has been called, and a key or tap then calls the retry function. A
 * Walker in the first room asks for the change and counts steps, which shows whether that room is
 * running.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/test_game.hpp"

namespace hopland {
namespace {

// Counts its steps, and asks for the late room on its third.
class Walker : public Instance {
 public:
  void step() override {
    // Equality rather than >= makes the request happen once, so later steps cannot ask again.
    if (++steps == 3) room().game().goto_room("LateRoom");
  }
  int steps = 0;
};

class RoomArrivalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.game().set_room_file("LateRoom", HOPLAND_TEST_DIR "/platform/rooms/late_room.tmj");
    // The check reads `arrived` afresh on each call, so a later insert is seen without installing
    // it again.
    game.game().set_room_arrival(
        [this](const std::string& room) { return arrived.count(room) > 0; });
  }
  Walker& walker() {
    // The cast is unchecked and [0] needs a Walker to exist, so call this only while the room that
    // holds one is current.
    return *static_cast<Walker*>(
        game.room().all_of_type(game.game().types().find("Walker").value())[0]);
  }
  // The texts of the frame, which shows nothing else.
  std::vector<std::string> screen_texts() {
    const Frame& f = game.game().frame();
    EXPECT_TRUE(f.room.empty());
    std::vector<std::string> texts;
    for (const auto& cmd : f.screen) {
      const auto* text = std::get_if<DrawTextCmd>(&cmd);
      EXPECT_NE(text, nullptr);
      if (text) texts.push_back(text->text);
    }
    return texts;
  }
  void expect_loading_screen() { EXPECT_EQ(screen_texts(), std::vector<std::string>{"Loading…"}); }
  void expect_failure_screen() {
    EXPECT_EQ(screen_texts(), (std::vector<std::string>{"The connection failed.",
                                                        "Tap or press a key to try again."}));
  }
  // Declared before `game` so that it is destroyed after it, since the game keeps a function that
  // reads this set.
  std::set<std::string> arrived;
  test::TestGame game{[](TypeRegistry& t) { t.add<Walker>("Walker"); }};
};

TEST_F(RoomArrivalTest, AChangeToARoomNotYetArrivedWaitsWithTheRoomStandingStill) {
  game.start(test::layout(640, 360, {test::place("Walker", 100, 100)}));
  game.frames(3);  // the third step asks for the late room
  ASSERT_EQ(game.game().waiting_for(), std::optional<std::string>("LateRoom"));
  expect_loading_screen();
  game.frames(20);
  // The count stays at the 3 steps made before the wait, though 20 more frames have run.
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

// The page stops asking for data that did not come; the player's next key
// or tap on the waiting screen asks again, once.
TEST_F(RoomArrivalTest, DataThatStoppedComingIsAskedForAgainByAKeyOrATap) {
  ASSERT_TRUE(game.game().start_room("LateRoom"));
  int retries = 0;
  // Reporting the failure does not call the function by itself; it is kept until the player
  // presses something.
  game.game().set_arrival_failed([&retries] { ++retries; });
  game.frames(3);
  expect_failure_screen();
  EXPECT_EQ(retries, 0);

  game.input().keyboard_event(KeyCode::Space, true);
  game.frames(1);
  game.input().keyboard_event(KeyCode::Space, false);
  EXPECT_EQ(retries, 1);
  expect_loading_screen();
  game.frames(3);
  EXPECT_EQ(retries, 1) << "one press asks once";

  game.game().set_arrival_failed([&retries] { ++retries; });  // failed again
  game.frames(1);
  expect_failure_screen();
  game.input().pointer_event(1, 300, 200, true, false);
  game.frames(1);
  game.input().pointer_event(1, 300, 200, false, true);
  EXPECT_EQ(retries, 2);
  expect_loading_screen();

  arrived.insert("LateRoom");
  game.frames(1);
  ASSERT_TRUE(game.game().has_room());
  EXPECT_EQ(game.room().name(), "LateRoom");
}

TEST_F(RoomArrivalTest, WithoutAnArrivalCheckEveryRoomIsThere) {
  // `arrived` is still empty here, so the fixture's check would have held the room back.
  game.game().set_room_arrival(nullptr);
  game.start(test::layout(640, 360, {test::place("Walker", 100, 100)}));
  game.frames(4);
  EXPECT_EQ(game.room().name(), "LateRoom");
}

}  // namespace
}  // namespace hopland
