// The low one-way planks of a real level: a player who hops under one comes
// down on the ground or on the plank, never inside the ground.
#include <gtest/gtest.h>

#include "level/level_world.hpp"

namespace hopland::test {
namespace {

// Tutorial4 as the game builds it: its first plank hangs two tiles above
// the ground (x 512 to 832, top 640, ground 768). Hops of every length
// under it end on the ground or on the plank, and the player walks on.
TEST(OneWay, InTutorial4HopsUnderTheFirstPlankEndOnGroundOrPlank) {
  constexpr double kTutorialGround = 768, kTutorialPlank = 640;
  for (int held : {1, 2, 3, 5, 20}) {
    LevelWorld w;
    ASSERT_TRUE(w.game().start_room("Tutorial4"));
    w.frames(1);
    Player& p = *w.player();
    p.x = 600;
    w.room().moved(p);
    w.frames(1);
    ASSERT_EQ(p.grounded, 1);
    ASSERT_EQ(p.y, kTutorialGround);
    w.key(Key::Space, true);
    w.frames(held);
    w.key(Key::Space, false);
    w.frames(80);
    ASSERT_EQ(p.grounded, 1) << "held " << held;
    // the landing steps down whole units until the ground is one below
    const auto stands_on = [&](double top) { return p.y > top - 1 && p.y <= top; };
    EXPECT_TRUE(stands_on(kTutorialGround) || stands_on(kTutorialPlank))
        << "held " << held << ": feet at " << p.y;
    const double x0 = p.x;
    w.key(Key::Right, true);
    w.frames(20);
    EXPECT_NEAR(p.x - x0, 61.2 + 3 * 7, 1e-6) << "held " << held;
  }
}

}  // namespace
}  // namespace hopland::test
