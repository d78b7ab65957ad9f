// The bee's sting cycle: every 120 frames it stops, drops a spike and stings,
// then flies on restored; each bee keeps its own rhythm.
#include <gtest/gtest.h>

#include "enemies/bee.hpp"
#include "flyer_world.hpp"
#include "roles/enemy.hpp"

namespace hopland::test {
namespace {

// Frames until the bee first turns into its sting (it was created on frame 0).
int frames_until_sting(FlyerWorld& w, InstanceId bee, int limit = 400) {
  // Counting from 1 makes the result the number of frames run, and the world is left on the very
  // frame the sting begins. The bee is looked up by id each time because the change to BeeAttack
  // replaces its object. If the limit runs out the result is -1, which fails the callers' check
  // for 120.
  for (int i = 1; i <= limit; ++i) {
    w.frames(1);
    Instance* b = w.by_id(bee);
    if (b && b->type_name() == "BeeAttack") return i;
  }
  return -1;
}

// The onlooker stands 500 units left of a bee placed at x = 1500, near enough for the bee to
// steer.
std::vector<PlacedObject> bee_room(std::vector<PlacedObject> extra = {}) {
  std::vector<PlacedObject> out{place("Onlooker", 1000, 900)};
  out.insert(out.end(), extra.begin(), extra.end());
  return out;
}

TEST(BeeSting, EveryHundredTwentyFramesItStingsAndDropsASpikeAheadAndAbove) {
  FlyerWorld w;
  w.start(bee_room({place("Bee", 1500, 500)}));
  const InstanceId id = w.get("Bee").id();
  EXPECT_EQ(w.get("Bee").countdowns[Bee::kStingCountdown], 120);
  EXPECT_EQ(frames_until_sting(w, id), 120);
  Walker& sting = w.get("BeeAttack");
  EXPECT_EQ(sting.frame_speed, 0.3);
  ASSERT_EQ(w.all("Spike").size(), 1u);
  const Instance& spike = test::existing(w.first("Spike"));
  // The start position is compared, not the current one, so a spike that has already moved does
  // not matter. The bee flies left and y grows downward, so -40 is ahead and -20 is above.
  EXPECT_EQ(spike.xstart, sting.x - 40);
  EXPECT_EQ(spike.ystart, sting.y - 20);
  EXPECT_TRUE(sting.is(Kind::Enemy));
}

TEST(BeeSting, TheSpikeFallsToTheLeftOfABeeFacingRight) {
  FlyerWorld w;
  w.start(bee_room({place("Bee", 1500, 500)}));
  const InstanceId id = w.get("Bee").id();
  // One point of damage from x = 2000, to the right of the bee at 1500. The spike's offset is
  // still -40 afterwards: it is not mirrored with the facing.
  as_enemy(w.get("Bee"))->shot_hit(1, 2000);  // turns it right
  ASSERT_EQ(frames_until_sting(w, id), 120);
  const Walker& sting = w.get("BeeAttack");
  ASSERT_GT(sting.xscale, 0);
  EXPECT_EQ(w.first("Spike")->xstart, sting.x - 40);
}

TEST(BeeSting, TheStingHoldsStillThenTheBeeFliesOnRestoredAndFacingAsBefore) {
  FlyerWorld w(built_art());
  w.start(bee_room({place("Bee", 1500, 500)}));
  const InstanceId id = w.get("Bee").id();
  as_enemy(w.get("Bee"))->shot_hit(1, 2000);
  ASSERT_EQ(frames_until_sting(w, id), 120);
  // This pointer is only good until the next frame is run, so position, facing and length are
  // copied out here and the loop below goes through the id.
  Walker* sting = &w.get("BeeAttack");
  EXPECT_EQ(sting->hp, 1) << "the sting carries the bee's fields";
  const double x = sting->x, y = sting->y, facing = sting->xscale;
  const int length = sting->frame_count();
  int frames = 0;
  while (w.by_id(id)->type_name() == "BeeAttack" && frames < 200) {
    ASSERT_EQ(w.by_id(id)->x, x);
    ASSERT_EQ(w.by_id(id)->y, y);
    w.frames(1);
    ++frames;
  }
  if (length > 0) {
    // The sting's first frame was already run by frames_until_sting, hence the + 1. Six images at
    // 0.3 a frame, for example, would take 20 frames.
    EXPECT_NEAR(frames + 1, length / 0.3, 1.5) << "one sting animation";
  } else {
    EXPECT_EQ(frames, 1) << "without its art the sting is over a frame later";
  }
  Walker& bee = w.get("Bee");
  EXPECT_EQ(bee.id(), id);
  EXPECT_EQ(bee.hp, 2);
  EXPECT_EQ(bee.gotodir, -1);
  EXPECT_EQ(bee.motionspd, 0);
  EXPECT_EQ(bee.countdowns[Bee::kStingCountdown], 120);
  EXPECT_EQ(bee.xscale, facing) << "it faces as before until its first step turns it";
  EXPECT_EQ(w.all("Spike").size(), 1u);
}

TEST(BeeHits, TwoHitsKillABeeButAStingInBetweenHealsIt) {
  {
    FlyerWorld w;
    w.start(bee_room({place("Bee", 1500, 500)}));
    // A bee has 2 hp, so two single-point hits kill it. The death shows after the next frame has
    // run.
    as_enemy(w.get("Bee"))->shot_hit(1, 0);
    w.frames(1);
    as_enemy(w.get("Bee"))->shot_hit(1, 0);
    w.frames(1);
    EXPECT_EQ(w.first("Bee"), nullptr);
    EXPECT_NE(w.death_effect(), nullptr);
  }
  FlyerWorld w;
  w.start(bee_room({place("Bee", 1500, 500)}));
  const InstanceId id = w.get("Bee").id();
  as_enemy(w.get("Bee"))->shot_hit(1, 0);
  ASSERT_EQ(frames_until_sting(w, id), 120);
  // Waits out the sting, which puts hp back from 1 to 2. The next hit therefore leaves 1, and only
  // the one after it kills.
  for (int i = 0; i < 200 && w.first("BeeAttack"); ++i) w.frames(1);
  as_enemy(w.get("Bee"))->shot_hit(1, 0);
  w.frames(1);
  ASSERT_NE(w.first("Bee"), nullptr) << "one hit after the sting is not enough";
  as_enemy(w.get("Bee"))->shot_hit(1, 0);
  w.frames(1);
  EXPECT_EQ(w.first("Bee"), nullptr);
}

TEST(BeeRhythm, BeesPlacedTogetherStingTogetherAndASwitchedOffBeeKeepsItsOwnTime) {
  FlyerWorld w;
  w.start(bee_room({place("Bee", 1400, 500), place("Bee", 1600, 300), place("Bee", 1800, 400)}));
  const auto bees = w.all("Bee");
  const InstanceId a = bees[0]->id(), b = bees[1]->id(), c = bees[2]->id();
  // The third bee sits out frames 1 to 50 and is switched on just before frame 51, so its first
  // sting comes at 50 + 120 = 170.
  w.room().set_active(*bees[2], false);
  // The frames on which each bee starts a sting.
  std::vector<int> sting_frames[3];
  std::string was[3] = {"Bee", "Bee", "Bee"};
  const InstanceId ids[] = {a, b, c};
  for (int f = 1; f <= 300; ++f) {
    if (f == 51) w.room().set_active(*w.by_id(c), true);
    w.frames(1);
    for (int k = 0; k < 3; ++k) {
      // by_id also finds a switched-off bee, which the check below relies on during the first 50
      // frames.
      Instance* i = w.by_id(ids[k]);
      ASSERT_NE(i, nullptr);
      // Only the change from Bee to BeeAttack is recorded, so a sting that lasts several frames
      // counts once.
      if (i->type_name() == "BeeAttack" && was[k] == "Bee") sting_frames[k].push_back(f);
      was[k] = i->type_name();
    }
  }
  ASSERT_FALSE(sting_frames[0].empty());
  EXPECT_EQ(sting_frames[0], sting_frames[1]);
  ASSERT_FALSE(sting_frames[2].empty());
  EXPECT_EQ(sting_frames[2].front(), 170) << "50 frames switched off, 50 frames late";
}

}  // namespace
}  // namespace hopland::test
