/*
 * Checks how key, touch and pad events turn into key states, and how a text script becomes a list
 * of events. Input keeps two things apart: the edges pressed and released, which are gone once
 * end_frame and begin_frame have run, and held, which lasts until every source lets go. The script
 * tests need no Input: they call the parser and look at the events it returns or the error it
 * throws.
 */
#include "platform/input.hpp"

#include <gtest/gtest.h>

#include "platform/input_script.hpp"

namespace hopland {
namespace {

TEST(Input, KeyEdgesLastOneFrame) {
  Input in;
  in.key_event(Key::Space, true);
  in.begin_frame();
  EXPECT_TRUE(in.pressed(Key::Space));
  EXPECT_TRUE(in.held(Key::Space));
  in.end_frame();
  in.begin_frame();
  EXPECT_FALSE(in.pressed(Key::Space));
  EXPECT_TRUE(in.held(Key::Space));
  // The release shows at once, without another begin_frame.
  in.key_event(Key::Space, false);
  EXPECT_TRUE(in.released(Key::Space));
  EXPECT_FALSE(in.held(Key::Space));
}

// A tap shorter than a frame leaves the key up again, yet both edges remain, so code that polls
// pressed does not miss it.
TEST(Input, DownAndUpInOneFrameCountBothEdges) {
  Input in;
  in.key_event(Key::Z, true);
  in.key_event(Key::Z, false);
  EXPECT_TRUE(in.pressed(Key::Z));
  EXPECT_TRUE(in.released(Key::Z));
  EXPECT_FALSE(in.held(Key::Z));
}

TEST(Input, TouchAreaHoldsItsKeyWhileAFingerIsOnIt) {
  Input in;
  in.add_touch_area(Box{0, 300, 100, 400}, Key::Left);
  in.pointer_event(1, 50, 350, true, false);
  in.begin_frame();
  EXPECT_TRUE(in.pressed(Key::Left));
  in.end_frame();
  // The same finger, id 1, is now at x 200, beyond the area's right edge at 100. Leaving the area
  // releases the key just as lifting the finger would.
  in.pointer_event(1, 200, 350, false, false);  // slides off
  in.begin_frame();
  EXPECT_TRUE(in.released(Key::Left));
  EXPECT_FALSE(in.held(Key::Left));
}

TEST(Input, KeyboardAndSimulatedPressHoldTogether) {
  Input in;
  in.key_event(Key::Right, true);
  in.simulate_press(Key::Right);
  in.key_event(Key::Right, false);
  EXPECT_TRUE(in.held(Key::Right));  // the on-screen button still holds it
  in.simulate_release(Key::Right);
  EXPECT_FALSE(in.held(Key::Right));
}

// Slots 0 and 1 stay empty, so 2 is the lowest; -1 means that no pad is connected.
TEST(Input, FirstPadIsTheLowestConnectedSlot) {
  Input in;
  EXPECT_EQ(in.first_pad(), -1);
  in.pad_connect(2, true);
  in.pad_connect(3, true);
  EXPECT_EQ(in.first_pad(), 2);
}

TEST(InputScript, ParsesEveryEventKindInFrameOrder) {
  const auto events = parse_input_script(
      "# a comment\n"
      "5 key space down\n"
      "3 pointer 10.5 20 down 2   # trailing comment\n"
      "3 pad 1 connect\n"
      "4 pad 1 button 0 up\n"
      "4 pad 1 axis -0.5\n"
      "6 answer yes\n"
      "7 ad RewardedVideoCompleted\n"
      "8 key back down\n"
      "8 key escape up\n"
      "9 app background\n",
      "t.txt");
  // Eleven lines give ten events, as the comment line yields none. Sorting by frame moves the
  // space key of frame 5 from first place to index 4, behind the two events each of frames 3 and
  // 4.
  ASSERT_EQ(events.size(), 10u);
  EXPECT_EQ(events[7].name, "back");
  EXPECT_TRUE(events[7].down);
  EXPECT_EQ(events[8].name, "escape");
  EXPECT_EQ(events[9].type, ScriptEvent::Type::App);
  EXPECT_EQ(events[9].name, "background");
  EXPECT_EQ(events[0].type, ScriptEvent::Type::Pointer);
  EXPECT_EQ(events[0].id, 2);
  EXPECT_DOUBLE_EQ(events[0].x, 10.5);
  EXPECT_EQ(events[1].type, ScriptEvent::Type::PadConnect);  // same frame keeps line order
  EXPECT_EQ(events[3].type, ScriptEvent::Type::PadAxis);
  // The axis value travels in x, the field that holds the pointer's position in a pointer event.
  EXPECT_DOUBLE_EQ(events[3].x, -0.5);
  EXPECT_EQ(events[4].frame, 5);
  EXPECT_TRUE(events[4].down);
  // A "yes" answer is carried as down.
  EXPECT_TRUE(events[5].down);
  EXPECT_EQ(events[6].name, "RewardedVideoCompleted");
}

TEST(InputScript, MalformedLinesNameFileAndLine) {
  // Each pair holds a bad line and a piece of text its error must contain. Spellings such as nan,
  // inf and 1e300 are valid to the standard number parsers, so refusing them takes a check of the
  // value itself. The long frame number is the largest signed 64-bit integer.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"x key space down", "frame number"},
      {"1 key shift down", "unknown key"},
      {"1 key space sideways", "down or up"},
      {"1 pointer a b down", "numbers"},
      {"1 pad 7 connect", "slot"},
      {"1 pad 0 axis 3", "-1 to 1"},
      {"1 pad 0 axis nan", "-1 to 1"},
      {"1 pointer nan 5 down", "numbers"},
      {"1 pointer 5 inf down", "numbers"},
      {"1 pointer -infinity 5 up", "numbers"},
      {"1 pointer 1e300 5 move", "numbers"},
      {"9223372036854775807 key space down", "frame number"},
      {"1 answer maybe", "yes|no"},
      {"1 jump", "unknown event"},
      {"1 key f3 down", "unknown key"},
      {"1 app asleep", "background|foreground"},
  };
  for (const auto& [line, why] : cases) {
    try {
      // The leading newline puts the bad line second, so the "s.txt:2" expected below also shows
      // that blank lines are counted.
      parse_input_script("\n" + line + "\n", "s.txt");
      // Reached when the parser throws nothing. The failure is recorded without stopping, so the
      // remaining cases still run.
      ADD_FAILURE() << "accepted: " << line;
    } catch (const std::runtime_error& e) {
      const std::string msg = e.what();
      EXPECT_NE(msg.find("s.txt:2"), std::string::npos) << msg;
      EXPECT_NE(msg.find(why), std::string::npos) << msg;
    }
  }
}

}  // namespace
}  // namespace hopland
