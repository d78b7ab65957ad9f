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
  // The first frame opens the window: its sample spans nothing. 215 slow
  // samples still average under the budget; the 216th tips it.
  for (int n = 1; n <= 216; ++n) {
    ASSERT_TRUE(frame(kSlowFrame)) << n;
    ASSERT_EQ(gov.drawing_enabled, 1) << n;
  }
  EXPECT_TRUE(frame(kSlowFrame));  // the 216th slow sample, on an even count: drawn
  EXPECT_EQ(gov.drawing_enabled, 0);
  EXPECT_EQ(gov.debug_txt.substr(gov.debug_txt.size() - 8), "#SKIP: 1");
  EXPECT_FALSE(frame(kSlowFrame));  // the first odd count is skipped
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
  frame(kSlowFrame);
  frame(kSlowFrame);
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
