// How flyers move: level flight, the climb near ground or walls, a ceiling,
// a bumped block, a shot's drift, the far freeze and walls that stop them.
#include <gtest/gtest.h>

#include <cmath>

#include "flyer_world.hpp"
#include "roles/enemy.hpp"

namespace hopland::test {
namespace {

// The y of the floor's top edge. As y grows downward, kFloor - 100 is 100 units above the ground.
constexpr double kFloor = 800;

class EveryFlyer : public ::testing::TestWithParam<FlyerRow> {};

TEST_P(EveryFlyer, FliesLeftAtItsPlacedHeightAboveFlatGround) {
  const FlyerRow& row = GetParam();
  const std::string type(row.walker.type);
  FlyerWorld w;
  // 100 units up is beyond the reach of the ground scan, so no climb starts and the height must
  // stay exact.
  w.start({solid(0, kFloor, 3000, 100), place(type, 2500, kFloor - 100),
           place("Onlooker", 1500, kFloor)});
  const double x = w.get(type).x;
  w.frames(300);
  Walker& e = w.get(type);
  EXPECT_EQ(e.y, kFloor - 100);
  EXPECT_EQ(e.vsp, 0);
  EXPECT_NEAR(e.hsp, -row.walker.walksp, 1e-9);
  // The 50 frames of slack cover the time spent speeding up. At 0.15 a frame, reaching 5.5 takes
  // about 37 frames and costs about half of that in distance; the bee also loses a little to its
  // stings.
  EXPECT_LT(e.x, x - 250 * row.walker.walksp);
  EXPECT_LT(e.xscale, 0) << "flying left faces left";
  EXPECT_EQ(e.gotodir, -1);
}

INSTANTIATE_TEST_SUITE_P(Flyers, EveryFlyer,
                         ::testing::ValuesIn(flyer_table().begin(), flyer_table().end()),
                         [](const auto& info) { return std::string(info.param.walker.type); });

// Placed 20 above the floor, the vulture is within the scan's reach and starts to climb at once.
// It goes from 780 to 775 on the first frame and to 625 after 30 more, long out of reach of the
// ground, which shows that the climb does not end by itself.
TEST(FlyerClimb, NearTheGroundItClimbsFiveAFrameUntilACeilingStopsIt) {
  FlyerWorld w;
  // The ceiling's underside at y = 364.
  w.start({solid(0, kFloor, 3000, 100), solid(0, 300, 3000, 64),
           place("Vulture", 2000, kFloor - 20), place("Onlooker", 1800, kFloor)});
  w.frames(1);
  EXPECT_EQ(w.get("Vulture").y, kFloor - 25);
  EXPECT_EQ(w.get("Vulture").vsp, -5);
  w.frames(30);
  EXPECT_EQ(w.get("Vulture").y, kFloor - 25 - 150) << "the climb goes on far above the ground";
  // A hundred frames at 5 would carry it 500 units, while the ceiling is only 261 above y = 625,
  // so it must have been stopped by now.
  w.frames(100);
  Walker& v = w.get("Vulture");
  EXPECT_EQ(v.vsp, 0);
  EXPECT_NEAR(v.box().top, 364, 1) << "stopped under the ceiling";
  const double y = v.y;
  w.frames(20);
  EXPECT_EQ(w.get("Vulture").y, y) << "and flies on along it";
  EXPECT_NEAR(w.get("Vulture").hsp, -4, 1e-9);
}

TEST(FlyerClimb, AClimbingFlyerBumpsABlockWithItsHead) {
  FlyerWorld w;
  // The block's underside is at 536 + 64 = 600. It is 640 wide because the bat keeps flying left
  // as it climbs: 180 units up takes at most 36 frames, in which it moves no more than 162
  // sideways.
  w.start({solid(0, kFloor, 3000, 100), place("MarkedBlock", 1400, 536, 640, 64),
           place("Bat", 2000, kFloor - 20), place("Onlooker", 1800, kFloor)});
  Instance* block = w.first("MarkedBlock");
  ASSERT_NE(block, nullptr);
  // Stops on the frame of the strike, so the speed and position below are those of the bump
  // itself. A field that cannot be read counts as 0 and fails the check after the loop.
  for (int i = 0; i < 200 && read_field(*block, "breakbrick").value_or(0) == 0; ++i) w.frames(1);
  EXPECT_EQ(read_field(*block, "breakbrick").value_or(0), 1);
  EXPECT_EQ(w.get("Bat").vsp, 0);
  EXPECT_NEAR(w.get("Bat").box().top, 600, 1);
}

TEST(FlyerClimb, RisingGroundAheadStartsTheClimbWhereItsScanReachesIt) {
  FlyerWorld w;
  // 40 above the floor it flies level; the ground left of x = 1200 is 20
  // higher, which the scan 16 ahead finds within its 33 units.
  w.start({solid(1200, kFloor, 1800, 100), solid(0, kFloor - 20, 1200, 120),
           place("Pterosaur", 1700, kFloor - 40), place("Onlooker", 1500, kFloor)});
  double x_at_climb = 0;
  for (int i = 0; i < 300 && x_at_climb == 0; ++i) {
    // Taken before the frame is run, because the scan that starts the climb works from this
    // position. Zero stands for not climbing yet.
    const double x = w.get("Pterosaur").x;
    w.frames(1);
    if (w.get("Pterosaur").vsp < 0)
      x_at_climb = x;
    else
      ASSERT_EQ(w.get("Pterosaur").y, kFloor - 40);
  }
  EXPECT_LE(x_at_climb - 16, 1200) << "the column ahead is over the higher ground";
  // The flyer moves at most 5.5 a frame, so on the first frame that finds the higher ground the
  // scanned column is less than 5.5 past the edge. This also catches a climb that never started,
  // since x_at_climb would still be 0 and pass the check above.
  EXPECT_GT(x_at_climb - 16, 1200 - 5.5);
  EXPECT_EQ(w.get("Pterosaur").vsp, -5);
  EXPECT_EQ(w.get("Pterosaur").gotodir, -1);
}

TEST(FlyerWall, AWallItsBodyMeetsFirstStopsItAndItNeverTurns) {
  FlyerWorld w;
  // The flyer's wide body reaches the wall before its scan 16 ahead does:
  // the wall rule needs ground contact, which a flyer has on its first frame only.
  w.start({solid(1200, 0, 64, 1000), place("Vulture", 1700, 600), place("Onlooker", 1500, 900)});
  // The wall's right side is 436 units away, a little over 120 frames at speed 4 with the start
  // included. The remaining frames show that it stays pressed there without turning or climbing.
  w.frames(400);
  Walker& v = w.get("Vulture");
  EXPECT_EQ(v.gotodir, -1);
  EXPECT_NEAR(v.box().left, 1264, 1);
  EXPECT_EQ(v.hsp, 0);
  EXPECT_EQ(v.y, 600) << "it does not climb";
}

TEST(FlyerShot, AShotTurnsItTowardTheShotAndItDriftsUpTwoAFrame) {
  FlyerWorld w;
  w.start({solid(0, kFloor, 3000, 100), place("Bat2", 2000, 600), place("Onlooker", 1800, kFloor)});
  w.frames(60);
  Walker& before = w.get("Bat2");
  // The shot comes from 50 units to the right of a bat flying left, so it has to turn round. At y
  // = 600 the floor is 200 below, too far for the ground scan, so any rise comes from the shot and
  // not from a climb.
  as_enemy(before)->shot_hit(1, before.x + 50);
  EXPECT_EQ(before.hp, 9);
  const double y = before.y;
  w.frames(10);
  EXPECT_EQ(w.get("Bat2").y, y - 20) << "no gravity pulls it back";
  w.frames(60);
  Walker& after = w.get("Bat2");
  EXPECT_EQ(after.gotodir, 1);
  EXPECT_NEAR(after.hsp, 5.5, 1e-9);
  EXPECT_GT(after.xscale, 0);
  EXPECT_EQ(after.vsp, -2);
}

// The distances are 1500 and 800 for the vulture, 1500 and 2500 for the bee. At 1500 the vulture
// hovers while the bee still flies, so the freeze distance is not the same for all flyers.
struct FreezeCase {
  const char* type;
  double player_x;  // the flyer starts at x = 2800
  bool flies;
};

class FarFreeze : public ::testing::TestWithParam<FreezeCase> {};

TEST_P(FarFreeze, FarFromThePlayerItHoversInPlace) {
  const FreezeCase& c = GetParam();
  FlyerWorld w;
  w.start({place(c.type, 2800, 500), place("Onlooker", c.player_x, 500)}, 6000);
  // Fewer than the 120 frames to the bee's first sting, so looking it up as a Bee still works.
  w.frames(100);
  Walker& e = w.get(c.type);
  EXPECT_EQ(e.y, 500);
  EXPECT_EQ(e.hsp != 0, c.flies);
}

INSTANTIATE_TEST_SUITE_P(Distances, FarFreeze,
                         ::testing::Values(FreezeCase{"Vulture", 1300, false},
                                           FreezeCase{"Vulture", 2000, true},
                                           FreezeCase{"Bee", 1300, true},
                                           FreezeCase{"Bee", 300, false}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores. The cast
                           // drops the decimals that to_string would add to a double, giving names
                           // such as Vulture_at_1300.
                           return std::string(info.param.type) + "_at_" +
                                  std::to_string(static_cast<int>(info.param.player_x));
                         });

TEST(FarFreeze, AFlyerThePlayerLeavesBehindCoastsToAStop) {
  FlyerWorld w;
  w.start({place("Vulture", 2000, 500), place("Onlooker", 1700, 500)}, 6000);
  w.frames(60);
  ASSERT_NEAR(w.get("Vulture").hsp, -4, 1e-9);
  w.first("Onlooker")->x = 5800;
  w.frames(1);
  EXPECT_NEAR(w.get("Vulture").hsp, -3.85, 1e-9) << "no more steering, only braking";
  // Braking from 4 at 0.15 a frame takes 27 frames, and the last step has only 0.1 left to remove.
  // An exact 0 shows that braking stops there and does not swing past it.
  w.frames(30);
  EXPECT_EQ(w.get("Vulture").hsp, 0);
  EXPECT_EQ(w.get("Vulture").y, 500);
}

TEST(FlyerDeath, ItDiesLikeAWalkerAndItsDeathEffectFacesItsWay) {
  FlyerWorld w;
  w.start({place("Pterosaur", 2000, 500), place("Onlooker", 1800, 500)});
  w.frames(5);
  Walker& p = w.get("Pterosaur");
  // The first of its 2 hp goes on a shot from the right, which turns it. The killing shot then
  // comes from the left, and the death effect must still face right.
  as_enemy(p)->shot_hit(1, p.x + 10);
  w.frames(30);  // turned right
  ASSERT_GT(w.get("Pterosaur").xscale, 0);
  as_enemy(w.get("Pterosaur"))->shot_hit(1, 0);
  w.frames(1);
  EXPECT_EQ(w.first("Pterosaur"), nullptr);
  ASSERT_NE(w.death_effect(), nullptr);
  EXPECT_GT(w.death_effect()->xscale, 0);
  EXPECT_EQ(w.death_effect()->spritedead, "pterosaur_dead");
}

TEST(FlyerDeath, FallingOutOfTheRoomKillsIt) {
  FlyerWorld w;
  // The room is 1000 high by default, so y = 1100 is already below its bottom edge and one frame
  // is enough.
  w.start({place("Bat", 2000, 1100), place("Onlooker", 1800, 900)});
  w.frames(1);
  EXPECT_EQ(w.first("Bat"), nullptr);
  EXPECT_NE(w.death_effect(), nullptr);
}

}  // namespace
}  // namespace hopland::test
