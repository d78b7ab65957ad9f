#include "core/frame_skip_governor.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/debug_options.hpp"
#include "shell_test_support.hpp"

namespace hopland {
namespace {

constexpr std::int64_t kSlowFrame = 20'000;  // 20 ms: 20,000 x 59 = 1,180,000, over budget
constexpr std::int64_t kFastFrame = 10'000;

class Governor : public ::testing::Test {
 protected:
  test::ShellGame g;

  FrameSkipGovernor& start(const std::string& room = "Level1") {
    g.start(test::named_layout(room, 640, 360, {test::place("FrameSkipGovernor", 0, 0)}));
    return *g.room().first_of<FrameSkipGovernor>();
  }
  // One frame that takes `us` microseconds from its update to the next;
  // true when it was drawn.
  bool frame(std::int64_t us) {
    g.game().advance_frame();
    g.clock().advance(us);
    return g.game().frame().drawn;
  }
};

TEST_F(Governor, KeepsDrawingUntil216SlowFramesHaveFilledTheWindow) {
  FrameSkipGovernor& gov = start();
  // The room's first frames are not measured. 215 slow samples still
  // average under the budget; the 216th tips it.
  const int settle = static_cast<int>(FrameSkipGovernor::kSettleFrames);
  for (int n = 1; n <= settle + 215; ++n) {
    ASSERT_TRUE(frame(kSlowFrame)) << n;
    ASSERT_EQ(gov.drawing_enabled, 1) << n;
    ASSERT_EQ(gov.valat, std::max(0, n - settle)) << n;
  }
  frame(kSlowFrame);  // the 216th slow sample
  EXPECT_EQ(gov.drawing_enabled, 0);
  EXPECT_EQ(gov.debug_txt.substr(gov.debug_txt.size() - 8), "#SKIP: 1");
  // from now on the odd counts are skipped
  const bool drawn = frame(kSlowFrame);
  EXPECT_NE(drawn, frame(kSlowFrame));
}

TEST_F(Governor, SkipsEveryOtherFrameOnceOverBudgetAndMeasuresOnlyDrawnOnes) {
  FrameSkipGovernor& gov = start();
  for (int n = 0; n < 400; ++n) frame(kSlowFrame);
  const double valat = gov.valat;
  std::vector<bool> drawn;
  for (int n = 0; n < 100; ++n) drawn.push_back(frame(kSlowFrame));
  for (int n = 1; n < 100; ++n) EXPECT_NE(drawn[n], drawn[n - 1]) << n;
  // 50 drawn frames gave 50 samples; the skipped ones gave none
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), true), 50);
  EXPECT_DOUBLE_EQ(gov.valat, std::fmod(valat + 50, gov.numvals));
}

TEST_F(Governor, DrawsEveryFrameAgainOnceTheAverageFitsTheBudget) {
  FrameSkipGovernor& gov = start();
  for (int n = 0; n < 400; ++n) frame(kSlowFrame);
  ASSERT_EQ(gov.drawing_enabled, 0);
  int n = 0;
  while (gov.drawing_enabled == 0 && n < 2000) {
    frame(kFastFrame);
    ++n;
  }
  EXPECT_LT(n, 2000);
  for (int k = 0; k < 50; ++k) EXPECT_TRUE(frame(kFastFrame)) << k;
}

// The clock runs only while the game is busy (update and drawing), so a
// sample is what a frame cost, not how long the screen waited for it.
struct BusyCase {
  const char* name;
  std::int64_t first_frame_us;  // the room's first frame: its art and music load
  std::int64_t steady_us;
  std::int64_t jitter_us;  // each later frame is steady ± up to this much
  bool skips;              // every other frame is skipped once the window is full
};

class GovernorBusyTime : public Governor, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(GovernorBusyTime, SkipsOnlyWhenFramesKeepItBusyTooLong) {
  const BusyCase& c = GetParam();
  start();
  frame(c.first_frame_us);
  std::vector<bool> drawn;
  // A late frame, then one that catches up: every frame at the edge of the
  // jitter, the worst case for a squared sample.
  for (int n = 0; n < 1200; ++n)
    drawn.push_back(frame(c.steady_us + (n % 2 == 0 ? c.jitter_us : -c.jitter_us)));
  if (!c.skips) {
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), false), 0);
    return;
  }
  // over budget after the window has filled: drawn and skipped frames alternate
  for (int n = 601; n < 1200; ++n) EXPECT_NE(drawn[n], drawn[n - 1]) << n;
}

INSTANTIATE_TEST_SUITE_P(
    Governor, GovernorBusyTime,
    ::testing::Values(BusyCase{"SlowFirstFrameThenSteady60Hz", 300'000, 16'667, 0, false},
                      BusyCase{"Steady60HzWithJitter", 16'667, 16'667, 3'000, false},
                      BusyCase{"SlowFirstFrameThenJitter", 340'000, 16'667, 3'000, false},
                      BusyCase{"Steady20ms", 20'000, 20'000, 0, true},
                      BusyCase{"SlowFirstFrameThenSteady20ms", 300'000, 20'000, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

class GovernorIdleRoom : public Governor, public ::testing::WithParamInterface<const char*> {};

TEST_P(GovernorIdleRoom, NeverSkips) {
  start(GetParam());
  for (int n = 0; n < 800; ++n) ASSERT_TRUE(frame(kSlowFrame)) << n;
}

INSTANTIATE_TEST_SUITE_P(Governor, GovernorIdleRoom,
                         ::testing::Values("MenuRoom", "SettingsRoom", "ShopRoom"));

TEST_F(Governor, RemovingItSwitchesDrawingBackOn) {
  FrameSkipGovernor& gov = start();
  for (int n = 0; n < 400; ++n) frame(kSlowFrame);
  if (g.game().drawing_enabled()) frame(kSlowFrame);
  ASSERT_FALSE(g.game().drawing_enabled());
  gov.remove();  // what pausing does
  EXPECT_TRUE(g.game().drawing_enabled());
  for (int n = 0; n < 10; ++n) EXPECT_TRUE(frame(kSlowFrame));
}

TEST_F(Governor, AFreshOneStartsANewWindow) {
  FrameSkipGovernor& gov = start();
  for (int n = 0; n < 400; ++n) frame(kSlowFrame);
  gov.remove();
  frame(kSlowFrame);
  FrameSkipGovernor& fresh = g.room().create<FrameSkipGovernor>(0, 0);  // resuming play
  for (int n = 0; n < 200; ++n) EXPECT_TRUE(frame(kSlowFrame)) << n;
  EXPECT_EQ(fresh.drawing_enabled, 1);
}

TEST_F(Governor, ThereIsAtMostOne) {
  start();
  g.room().create<FrameSkipGovernor>(0, 0);
  g.frames(1);
  EXPECT_EQ(g.room().count(Kind::FrameSkipGovernor), 1);
}

TEST_F(Governor, ARoomWithoutOneIsDrawnAfterASkippedFrame) {
  g.rooms_from("plain.tmj", {"MenuRoom"});
  start();
  for (int n = 0; n < 400; ++n) frame(kSlowFrame);
  if (!g.game().drawing_enabled()) frame(kSlowFrame);
  // the next frame would be skipped; the room changes at its end
  g.game().goto_room("MenuRoom");
  EXPECT_TRUE(frame(kSlowFrame));
  EXPECT_TRUE(frame(kSlowFrame));
}

TEST_F(Governor, ShowsItsReadOutOnlyWithTheDebugOverlay) {
  start();
  for (int n = 0; n < FrameSkipGovernor::kSettleFrames + 2; ++n) frame(kSlowFrame);
  EXPECT_TRUE(g.game().frame().screen.empty());
  g.input().key_event(Key::F3, true);
  frame(kSlowFrame);
  const auto& screen = g.game().frame().screen;
  ASSERT_EQ(screen.size(), 1u);
  const auto& text = std::get<DrawTextCmd>(screen[0]);
  EXPECT_EQ(text.color, kBlack);
  EXPECT_EQ(text.x, 10);
  EXPECT_EQ(text.y, 10);
  EXPECT_EQ(text.text.rfind("FPS/ROOM_SPEED/FPS REAL:#50/60/50#Cost: ", 0), 0u) << text.text;
  EXPECT_TRUE(debug_options(g.game()).overlay);
}

}  // namespace
}  // namespace hopland
