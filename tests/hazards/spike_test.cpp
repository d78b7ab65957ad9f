// The bee's falling spike: its fall, its one swing of animation, its end far
// below, and what it is to the player.
#include <gtest/gtest.h>

#include "core/game_state.hpp"
#include "hazards/hazard_world.hpp"

namespace hopland::test {
namespace {

TEST(Spike, FallsUnderItsGravitySwingsOnceAndLeavesFarBelow) {
  LevelWorld w;
  w.start({place("Spike", 500, 100), place("Player", 3000, 600)}, "Tutorial1", 4000, 4000);
  Instance* s = w.first("Spike");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(w.field(*s, "hp"), 1);
  ASSERT_TRUE(s->is(Kind::Enemy));
  w.frames(20);
  // gravity joins the speed before each move: 0.5 + 1 + ... + 10
  EXPECT_NEAR(s->y, 100 + 0.25 * 20 * 21, 1e-9);
  EXPECT_NEAR(s->frame, 2, 1e-9);
  w.frames(20);
  EXPECT_EQ(s->frame, 3) << "played once, it stays on its last frame";
  EXPECT_EQ(s->frame_speed, 0);
  w.frames(20);
  EXPECT_EQ(s->frame, 3);
  // y = 100 + 0.25 n (n + 1) passes 3000 in the move of frame 108: the
  // update of frame 109 removes it
  int n = 60;
  while (!w.all("Spike").empty() && n < 200) {
    w.frames(1);
    ++n;
  }
  EXPECT_EQ(n, 109);
}

TEST(Spike, PlacedWithoutGravityHangsAndHurtsThePlayerWhoJumpsIntoIt) {
  LevelWorld w;
  w.save("hp", 1);
  // hanging 150 above the head of a player who stands under it
  w.start(
      {ground(1000), place("Player", 500, 1000), place("Spike", 500, 750, 0, 0, {{"grav", 0.0}})});
  Instance* s = w.first("Spike");
  w.frames(60);
  EXPECT_EQ(s->y, 750) << "it hangs where it was placed";
  Player* p = w.player();
  EXPECT_EQ(p->hp, 1) << "standing under it is safe";
  w.key(Key::Space, true);
  for (int f = 0; f < 30 && p->damaged == 0; ++f) w.frames(1);
  EXPECT_EQ(p->hp, 0) << "jumping into it is a hit";
  EXPECT_EQ(s->y, 750);
}

TEST(Spike, HitsThePlayerItFallsOnLikeAnEnemy) {
  LevelWorld w;
  w.save("hp", 1);
  w.start({ground(1000), place("Player", 500, 1000), place("Spike", 500, 700)});
  Player* p = w.player();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->hp, 1);
  for (int f = 0; f < 60 && p->damaged == 0; ++f) w.frames(1);
  EXPECT_EQ(p->hp, 0);
  EXPECT_EQ(p->damaged, 1);
}

TEST(Spike, IsGoneWhenStompedShotOrCut) {
  struct Case {
    const char* field;
    double value;
  };
  for (const Case c : {Case{"death", 1}, Case{"dead", 1}, Case{"hp", 0}}) {
    LevelWorld w;
    w.start({place("Spike", 500, 100), place("Player", 3000, 600)});
    write_field(test::existing(w.first("Spike")), c.field, c.value);
    w.frames(1);
    EXPECT_TRUE(w.all("Spike").empty()) << c.field;
  }
}

TEST(Spike, AStompFromAboveScores) {
  LevelWorld w;
  // the player drops from above onto a spike that stands still in the air
  w.start({place("Player", 500, 500), place("Spike", 500, 650)});
  Instance* s = w.first("Spike");
  ASSERT_NE(s, nullptr);
  s->gravity = 0;
  for (int f = 0; f < 60 && !w.all("Spike").empty(); ++f) w.frames(1);
  EXPECT_TRUE(w.all("Spike").empty());
  EXPECT_EQ(game_state().score, 200);
  EXPECT_EQ(w.player()->thrown, 1);
}

}  // namespace
}  // namespace hopland::test
