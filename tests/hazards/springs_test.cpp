// The spring: at rest until the real player lands on it, then one bounce of
// its animation and the player launched.
#include <gtest/gtest.h>

#include "hazards/hazard_world.hpp"

namespace hopland::test {
namespace {

TEST(Spring, RestsAtItsFirstFrameAtHalfScale) {
  LevelWorld w;
  w.start({ground(1000), place("Spring", 168, 936)});
  Instance* s = w.first("Spring");
  ASSERT_NE(s, nullptr);
  w.frames(30);
  EXPECT_EQ(s->frame, 0);
  EXPECT_EQ(s->frame_speed, 0);
  EXPECT_DOUBLE_EQ(s->xscale, 0.5);
  EXPECT_EQ(s->frame_count(), 6);
  EXPECT_NEAR(s->box().bottom, 936 + 62, 1e-9) << "its base stands on the ground";
}

TEST(Spring, APlayerLandingOnItIsLaunchedAndTheSpringBouncesOnce) {
  LevelWorld w;
  w.start({ground(1000), place("Spring", 168, 936), place("Player", 200, 700)});
  Instance* s = w.first("Spring");
  ASSERT_NE(s, nullptr);
  Player* p = w.player();
  ASSERT_NE(p, nullptr);
  int f = 0;
  for (; f < 120 && p->thrown == 0; ++f) w.frames(1);
  ASSERT_EQ(p->thrown, 1) << "launched";
  EXPECT_NEAR(p->vsp, p->jumpsp * 1.5 + Player::kGravity, 1e-9);
  EXPECT_EQ(w.audio().plays("sfx_spring"), 1);
  EXPECT_EQ(s->frame_speed, 0.5);
  // the bounce plays its six frames once, at half a frame a frame
  int shown = 0;
  int frames_moving = 1;
  while (s->frame_speed != 0 && frames_moving < 100) {
    shown = std::max(shown, static_cast<int>(s->frame));
    w.frames(1);
    ++frames_moving;
  }
  EXPECT_EQ(shown, 5);
  EXPECT_EQ(frames_moving, 12);
  EXPECT_EQ(s->frame, 0);
  // launched higher than a jump: 37.5 a frame against 1.4 of gravity
  double top = p->y;
  for (int i = 0; i < 40; ++i) {
    w.frames(1);
    top = std::min(top, p->y);
  }
  EXPECT_LT(top, 1000 - 450);
}

}  // namespace
}  // namespace hopland::test
