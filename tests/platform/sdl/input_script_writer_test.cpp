/*
 * Checks that recorded input survives the trip through text: each kind of line is written, parsed
 * by the script parser and compared with what went in. A few lines are also compared as text,
 * which pins the format itself. The last test does the same through a file, read while the writer
 * is still open.
 */
#include "platform/input_script_writer.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/input_script.hpp"
#include "platform/sdl/image_fixture.hpp"

namespace hopland {
namespace {

using Type = ScriptEvent::Type;

// The size check does not stop the test, so an empty result yields a default event rather than a
// call to front() on nothing.
ScriptEvent parse_one(const std::string& line) {
  const auto events = parse_input_script(line + "\n", "recorded");
  EXPECT_EQ(events.size(), 1u) << line;
  return events.empty() ? ScriptEvent{} : events.front();
}

TEST(InputScriptWriter, KeyLinesReadBackAndOnlyScriptKeysHaveOne) {
  for (KeyCode k : known_key_codes()) {
    // F3 has no line and would fail the assertion below; it is checked at the end.
    if (k == KeyCode::F3) continue;
    for (bool down : {true, false}) {
      const auto line = script_key_line(12, k, down);
      ASSERT_TRUE(line);
      const ScriptEvent e = parse_one(*line);
      EXPECT_EQ(e.frame, 12);
      EXPECT_EQ(e.type, Type::Key);
      EXPECT_EQ(e.name, key_code_name(k));
      EXPECT_EQ(e.down, down);
    }
  }
  EXPECT_EQ(*script_key_line(3, KeyCode::Left, true), "3 key left down");
  EXPECT_EQ(*script_key_line(3, KeyCode::D, false), "3 key d up");
  // the debug overlay's key is the window's own
  EXPECT_FALSE(script_key_line(0, KeyCode::F3, true));
}

TEST(InputScriptWriter, PointerLinesKeepTheExactPositionActionAndId) {
  struct Case {
    PointerAction action;
    bool down, up;
  };
  // The sum is 0.30000000000000004, so a writer that shortened it to 0.3 would read back another
  // double and fail the exact comparison.
  const double x = 0.1 + 0.2, y = 1.0 / 3.0;  // values with no short decimal
  for (const Case c :
       {Case{PointerAction::Down, true, false}, Case{PointerAction::Move, false, false},
        Case{PointerAction::Up, false, true}}) {
    const ScriptEvent e = parse_one(script_pointer_line(7, x, y, c.action, 2));
    EXPECT_EQ(e.type, Type::Pointer);
    EXPECT_EQ(e.frame, 7);
    EXPECT_EQ(e.x, x);
    EXPECT_EQ(e.y, y);
    EXPECT_EQ(e.down, c.down);
    EXPECT_EQ(e.up, c.up);
    EXPECT_EQ(e.id, 2);
  }
  EXPECT_EQ(script_pointer_line(0, -12.5, 640, PointerAction::Move, 0),
            "0 pointer -12.5 640 move 0");
}

TEST(InputScriptWriter, PadLinesReadBack) {
  ScriptEvent e = parse_one(script_pad_connect_line(0, 3, true));
  EXPECT_EQ(e.type, Type::PadConnect);
  EXPECT_EQ(e.id, 3);
  EXPECT_TRUE(e.down);
  EXPECT_FALSE(parse_one(script_pad_connect_line(0, 3, false)).down);

  e = parse_one(script_pad_button_line(44, 1, kPadRight, true));
  EXPECT_EQ(e.type, Type::PadButton);
  EXPECT_EQ(e.frame, 44);
  EXPECT_EQ(e.id, 1);
  EXPECT_EQ(e.button, kPadRight);
  EXPECT_TRUE(e.down);

  // A stick value as a fraction of 32767, again with no short decimal.
  const double v = -12345 / 32767.0;
  e = parse_one(script_pad_axis_line(5, 0, v));
  EXPECT_EQ(e.type, Type::PadAxis);
  EXPECT_EQ(e.x, v);
  EXPECT_EQ(script_pad_axis_line(5, 0, 1.5), "5 pad 0 axis 1");  // the stick's range
  // Negative zero loses its sign.
  EXPECT_EQ(script_pad_axis_line(5, 0, -0.0), "5 pad 0 axis 0");
}

TEST(InputScriptWriter, RecordingIsAScriptTheParserLoads) {
  test::TempDir dir("script_writer");
  const auto file = dir / "rec.txt";
  {
    InputScriptWriter w(file);
    ASSERT_TRUE(w.ok());
    w.pad_connect(0, 0, true);
    w.key(0, KeyCode::Right, true);
    w.key(0, KeyCode::F3, true);  // not a script key: left out
    w.pointer(3, 10.25, 20, PointerAction::Down, 1);
    w.pad_button(3, 0, kPadA, true);
    w.pad_axis(4, 0, 0.5);
    w.key(9, KeyCode::Right, false);
    // No close: every line must already be on disk.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const auto events = parse_input_script(text.str(), file.string());
    // Seven calls less the F3 one leave six events, so the pointer is at index 2 and the last key
    // at 5.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[1].type, Type::Key);
    EXPECT_EQ(events[2].type, Type::Pointer);
    EXPECT_EQ(events[2].x, 10.25);
    EXPECT_EQ(events[5].frame, 9);
  }
  // The writer does not create the missing folder; it only reports that it is not ok.
  EXPECT_FALSE(InputScriptWriter(dir / "missing" / "rec.txt").ok());
}

}  // namespace
}  // namespace hopland
