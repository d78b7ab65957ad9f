/*
 * Starts small rooms, runs a counted number of frames and compares the handlers that ran, in
 * order, with an expected list. The handlers append to one vector owned by the fixture and reached
 * through a global pointer, because the room builds its instances itself from registered type
 * names. Starting a room logs creation entries too, so a test that looks at frames clears the log
 * between the start and the first frame.
 */
#include <gtest/gtest.h>

#include "support/test_game.hpp"

namespace hopland {
namespace {

// Set by the fixture's SetUp and used by log() without a null check, so it must be set before a
// handler that logs can run.
std::vector<std::string>* g_log = nullptr;
void log(const std::string& s) { g_log->push_back(s); }

// Records every handler the frame loop calls, in order.
class Recorder : public Instance {
 public:
  double tag = 0;
  void create() override { log("create"); }
  void room_start() override { log("room_start"); }
  void async_event(const AsyncEvent& e) override { log("event " + e.name); }
  void begin_step() override { log("begin_step"); }
  // The slot number goes into the entry so a test can tell which countdown fired.
  void countdown(int i) override { log("countdown " + std::to_string(i)); }
  void step() override { log("step"); }
  void contact(Instance&) override { log("contact"); }
  void end_step() override { log("end_step"); }
  void animation_end() override { log("animation_end"); }
  void draw(Canvas&) override { log("draw"); }
  void draw_screen(Canvas&) override { log("draw_screen"); }
  void room_end() override { log("room_end"); }
  void fields(FieldVisitor& v) override { v.field("tag", tag); }
};

// Gives a Recorder something solid to touch. It logs nothing, so the expected lists hold the
// Recorder's entries alone.
class Box64 : public Instance {
 public:
  void create() override { local_box = Box{0, 0, 64, 64}; }
};

// Makes a child on its first step; the child must not step in the same phase.
class Spawner : public Instance {
 public:
  void step() override {
    log("spawner step");
    // The flag limits this to one child, however many frames run.
    if (!spawned) room().create("Recorder", 0, 0);
    spawned = true;
  }
  bool spawned = false;
};

class FrameLoopTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log_; }
  // Declared before game and so destroyed after it: a handler that logged during the game's
  // teardown would still find the vector.
  std::vector<std::string> log_;
  test::TestGame game{[](TypeRegistry& t) {
    t.add<Recorder>("Recorder");
    t.add<Box64>("Box64", Kind::Solid);
    t.add<Spawner>("Spawner");
  }};
};

TEST_F(FrameLoopTest, HandlersRunInTheOrderOfTheMainLoop) {
  game.start(test::layout(640, 480, {test::place("Recorder", 0, 0), test::place("Box64", 0, 0)}));
  Recorder& r = *static_cast<Recorder*>(
      game.room().all_of_type(game.game().types().find("Recorder").value())[0]);
  // The 10 by 10 box at (0, 0) lies inside the Box64 at the same place, so the two overlap.
  // Together with the Solid bit below, that is what brings about the contact entry.
  r.local_box = Box{0, 0, 10, 10};
  r.contact_kinds = bit(Kind::Solid);
  // Slot 3 with one frame left fires in the single frame run below.
  r.set_countdown(3, 1);
  game.game().post_event(AsyncEvent{"Ping"});
  log_.clear();
  game.frames(1);
  EXPECT_EQ(log_, (std::vector<std::string>{"event Ping", "begin_step", "countdown 3", "step",
                                            "contact", "end_step", "draw", "draw_screen"}));
}

TEST_F(FrameLoopTest, RoomStartFollowsEveryCreationAndRoomEndRunsOnChange) {
  // Two Recorders are needed here: with one, the log would read the same whether or not room_start
  // waited for the other creations.
  game.start(
      test::layout(640, 480, {test::place("Recorder", 0, 0), test::place("Recorder", 5, 0)}));
  EXPECT_EQ(log_, (std::vector<std::string>{"create", "create", "room_start", "room_start"}));
  log_.clear();
  // The second layout is empty, so the room change adds nothing to the log but the room_end of the
  // two old instances.
  game.start(test::layout(640, 480));
  EXPECT_EQ(log_, (std::vector<std::string>{"room_end", "room_end"}));
  EXPECT_TRUE(game.room().everything().empty());
}

// Spawner logs nothing but its step, so the entries from create onward come from the child. A
// "step" among them would mean the child had joined the phase it was created in.
TEST_F(FrameLoopTest, InstanceCreatedDuringStepActsFromTheNextPhase) {
  game.start(test::layout(640, 480, {test::place("Spawner", 0, 0)}));
  log_.clear();
  game.frames(1);
  // the child is created and runs its end-of-frame update, but not the step it was born in
  EXPECT_EQ(log_, (std::vector<std::string>{"spawner step", "create", "end_step", "draw",
                                            "draw_screen"}));
}

TEST_F(FrameLoopTest, CountdownSetToZeroNeverFiresAndOneFiresNextFrame) {
  game.start(test::layout(640, 480, {test::place("Recorder", 0, 0)}));
  Instance& r = *game.room().everything().at(0);
  r.set_countdown(0, 0);
  r.set_countdown(1, 1);
  // Three frames are just enough for slot 11. They also show that slot 1, which fires in the first
  // frame, does not fire again.
  r.set_countdown(11, 3);
  log_.clear();
  game.frames(3);
  std::vector<std::string> fired;
  // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
  for (auto& s : log_)
    if (s.rfind("countdown", 0) == 0) fired.push_back(s);
  EXPECT_EQ(fired, (std::vector<std::string>{"countdown 1", "countdown 11"}));
}

TEST_F(FrameLoopTest, SwitchedOffInstanceNeitherActsDrawsNorCountsDown) {
  game.start(test::layout(640, 480, {test::place("Recorder", 0, 0)}));
  Instance& r = *game.room().everything().at(0);
  r.set_countdown(0, 2);
  game.room().deactivate_all();
  log_.clear();
  // Five frames outlast the countdown of 2, so it would have fired here had it been running. It
  // must still read 2 afterwards, and the two frames after activation then use it up.
  game.frames(5);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(r.countdowns[0], 2);
  game.room().activate_all();
  game.frames(2);
  EXPECT_NE(std::find(log_.begin(), log_.end(), "countdown 0"), log_.end());
}

TEST_F(FrameLoopTest, RoomChangeRequestedTwiceInAFrameTakesTheFirst) {
  game.start(test::layout(640, 480, {test::place("Recorder", 0, 0)}));
  game.game().set_room_file("A", "/nonexistent/A.tmj");
  game.game().goto_room("A");
  // B is never given a file. An error that names A.tmj therefore shows that the first request was
  // the one carried out.
  game.game().goto_room("B");
  game.frames(1);
  // A cannot be read: the error names its file and the current room goes on
  ASSERT_EQ(game.game().errors().size(), 1u);
  EXPECT_NE(game.game().errors()[0].find("A.tmj"), std::string::npos);
  EXPECT_EQ(game.room().name(), "TestRoom");
}

TEST_F(FrameLoopTest, FractionalAnimationSpeedWrapsAndSignalsTheEnd) {
  SpriteBank bank;
  Sprite s;
  s.name = "four";
  s.frames.resize(4);
  bank.add(s);
  test::TestGame g(
      [](TypeRegistry& t) { t.add<Recorder>("Recorder", std::nullopt, std::nullopt, "four"); },
      bank);
  g.start(test::layout(640, 480, {test::place("Recorder", 0, 0)}));
  Instance& r = *g.room().everything().at(0);
  // Four frames at 0.25 a step take 16 steps. After 15 the position is 3.75 with no signal; the
  // 16th reaches 4, wraps to 0 and signals once. Quarters are exact in binary, so no rounding
  // shifts the wrap.
  r.frame_speed = 0.25;
  log_.clear();
  g.frames(15);
  EXPECT_DOUBLE_EQ(r.frame, 3.75);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "animation_end"), 0);
  g.frames(1);
  EXPECT_DOUBLE_EQ(r.frame, 0);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "animation_end"), 1);
}

}  // namespace
}  // namespace hopland
