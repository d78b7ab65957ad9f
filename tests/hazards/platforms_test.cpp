// Moving platforms: their tracks between markers and terrain, and the real
// player riding them through their turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <tuple>
#include <vector>

#include "hazards/hazard_world.hpp"
#include "level/moving_platform.hpp"

namespace hopland::test {
namespace {

struct Heading {
  const char* type;
  double xmov, ymov;
};

class PlatformStart : public ::testing::TestWithParam<Heading> {};

TEST_P(PlatformStart, MovesItsWayAndIsDrawnAtAThirdOfItsArt) {
  LevelWorld w;
  w.start({place(GetParam().type, 400, 400)});
  Instance* p = w.first(GetParam().type);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(w.field(*p, "spd"), 2);
  EXPECT_EQ(w.field(*p, "xmov"), GetParam().xmov);
  EXPECT_EQ(w.field(*p, "ymov"), GetParam().ymov);
  EXPECT_DOUBLE_EQ(p->xscale, 0.3);
  EXPECT_DOUBLE_EQ(p->yscale, 0.3);
  const Box b = p->box();
  EXPECT_NEAR(b.right - b.left, 192, 1e-9);
  EXPECT_NEAR(b.bottom - b.top, 36, 1e-9) << "the standing surface";
  EXPECT_TRUE(p->is(Kind::Solid));
  w.frames(10);
  EXPECT_NEAR(p->x, 400 + 10 * GetParam().xmov, 1e-9);
  EXPECT_NEAR(p->y, 400 + 10 * GetParam().ymov, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlatformStart,
                         ::testing::Values(Heading{"MovingPlatformH", 2, 0},
                                           Heading{"MovingPlatformV", 0, 2}));

TEST(MovingPlatform, ALayoutMayStartItTheOtherWay) {
  LevelWorld w;
  w.start({place("MovingPlatformH", 400, 400, 0, 0, {{"xmov", -3.0}})});
  w.frames(5);
  EXPECT_NEAR(w.first("MovingPlatformH")->x, 385, 1e-9);
}

struct Track {
  double lo = 1e9, hi = -1e9;
  int turns = 0;
};

// shuttle.tmj: A between markers at x 200 and 700, B between a marker at
// x 900 and a wall at x 1400, C between a marker above (y 400) and the
// ground (y 704). Markers are a tile wide; a platform is 192 × 36.
TEST(MovingPlatform, ShuttlesBetweenMarkersAndTerrainForEver) {
  LevelWorld w;
  start_fixture(w, "shuttle.tmj");
  ASSERT_TRUE(w.game().errors().empty());
  const auto hs = w.all("MovingPlatformH");
  ASSERT_EQ(hs.size(), 2u);
  Instance* a = hs[0];
  Instance* b = hs[1];
  Instance* c = w.first("MovingPlatformV");
  ASSERT_NE(c, nullptr);
  Track ta, tb, tc;
  double da = 2, db = 2, dc = 2;
  for (int f = 0; f < 1500; ++f) {
    w.frames(1);
    for (auto [p, t, d, pos] : {std::tuple{a, &ta, &da, a->x}, std::tuple{b, &tb, &db, b->x},
                                std::tuple{c, &tc, &dc, c->y}}) {
      t->lo = std::min(t->lo, pos);
      t->hi = std::max(t->hi, pos);
      const double heading = p == c ? w.field(*p, "ymov") : w.field(*p, "xmov");
      if (heading != *d) ++t->turns;
      *d = heading;
      ASSERT_FALSE(w.room().overlaps(*p, Kind::Turnaround)) << "frame " << f;
      ASSERT_FALSE(w.room().overlaps(*p, Kind::Solid)) << "frame " << f;
    }
  }
  // it turns with its edge touching the marker or the wall
  EXPECT_DOUBLE_EQ(ta.lo, 264);
  EXPECT_DOUBLE_EQ(ta.hi, 700 - 192);
  EXPECT_DOUBLE_EQ(tb.lo, 964);
  EXPECT_DOUBLE_EQ(tb.hi, 1400 - 192);
  EXPECT_DOUBLE_EQ(tc.lo, 464);
  EXPECT_DOUBLE_EQ(tc.hi, 704 - 36);
  // 244 units a leg at 2 a frame: a dozen turns in 1500 frames
  EXPECT_GE(ta.turns, 11);
  EXPECT_GE(tb.turns, 11);
  EXPECT_GE(tc.turns, 13);
}

// The real player standing on a platform that turns at markers, placed
// before or after the platform in the layout: it moves exactly as the
// platform does in every frame, turns included.
class Riding : public ::testing::TestWithParam<bool> {};

std::vector<PlacedObject> with_player(std::vector<PlacedObject> track, PlacedObject player,
                                      bool player_first) {
  if (player_first)
    track.insert(track.begin(), player);
  else
    track.push_back(player);
  return track;
}

TEST_P(Riding, TheHorizontalPlatformCarriesThePlayerThroughItsTurns) {
  LevelWorld w;
  w.start(with_player({place("Turnaround", 200, 600), place("MovingPlatformH", 400, 600),
                       place("Turnaround", 800, 600)},
                      place("Player", 496, 600), GetParam()));
  Player* p = w.player();
  ASSERT_NE(p, nullptr);
  Instance* plat = w.first("MovingPlatformH");
  ASSERT_NE(plat, nullptr);
  w.frames(1);
  ASSERT_EQ(p->grounded, 1);
  const double offset = p->x - plat->x;
  int turns = 0;
  double heading = 2;
  for (int f = 0; f < 700; ++f) {
    w.frames(1);
    ASSERT_NEAR(p->x - plat->x, offset, 1e-9) << "frame " << f;
    ASSERT_NEAR(p->y, plat->y, 1e-9) << "feet on the platform, frame " << f;
    ASSERT_EQ(p->grounded, 1) << "frame " << f;
    turns += w.field(*plat, "xmov") != heading;
    heading = w.field(*plat, "xmov");
  }
  EXPECT_GE(turns, 4);
}

TEST_P(Riding, TheVerticalPlatformCarriesThePlayerWithoutGravityThroughItsTurns) {
  LevelWorld w;
  w.start(with_player({place("Turnaround", 400, 300), place("MovingPlatformV", 400, 500),
                       place("Turnaround", 400, 800)},
                      place("Player", 496, 500), GetParam()));
  Player* p = w.player();
  ASSERT_NE(p, nullptr);
  Instance* plat = w.first("MovingPlatformV");
  ASSERT_NE(plat, nullptr);
  w.frames(1);
  EXPECT_EQ(p->grav, 0);
  // Wherever the layout puts the player, its feet stay on the platform.
  const double gap = p->y - plat->y;
  EXPECT_NEAR(gap, 0, 1e-9);
  int turns = 0;
  double heading = 2;
  // 400 units a leg at 2 a frame
  for (int f = 0; f < 900; ++f) {
    w.frames(1);
    ASSERT_NEAR(p->y - plat->y, gap, 1e-9) << "frame " << f;
    ASSERT_EQ(p->grav, 0) << "frame " << f;
    ASSERT_EQ(p->grounded, 1) << "frame " << f;
    turns += w.field(*plat, "ymov") != heading;
    heading = w.field(*plat, "ymov");
  }
  EXPECT_GE(turns, 4);
  // jumping off brings gravity back
  w.key(Key::Space, true);
  w.frames(1);
  w.key(Key::Space, false);
  w.frames(1);
  EXPECT_EQ(p->grav, Player::kGravity);
  EXPECT_EQ(p->speed_y, 0);
  EXPECT_LT(p->y, plat->y - 20);
}

INSTANTIATE_TEST_SUITE_P(PlayerPlaced, Riding, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "First" : "Last"; });

// How far the player walks in `frames` frames of holding right from a
// standstill on plain ground.
double walked_on_the_ground(int frames) {
  LevelWorld w;
  w.start({ground(1000), place("Player", 400, 1000)});
  w.frames(1);
  const double x0 = w.player()->x;
  w.key(Key::Right, true);
  w.frames(frames);
  return w.player()->x - x0;
}

struct LiftCase {
  const char* name;
  bool player_first;
  double ymov;
};

void PrintTo(const LiftCase& c, std::ostream* os) { *os << c.name; }

class WalkingOnALift : public ::testing::TestWithParam<LiftCase> {};

// The lift, wherever the layout puts it, never rises into the feet before
// the player's step: the player walks on it as on the ground, feet on its
// top in every frame.
TEST_P(WalkingOnALift, WalksAsOnTheGroundWhateverTheLayoutOrder) {
  const LiftCase& c = GetParam();
  LevelWorld w;
  w.start(with_player({place("MovingPlatformV", 400, 1000, 0, 0, {{"ymov", c.ymov}})},
                      place("Player", 420, 1000), c.player_first));
  Player* p = w.player();
  Instance* lift = w.first("MovingPlatformV");
  w.frames(1);
  ASSERT_NEAR(p->y, lift->y, 1e-9);
  const double x0 = p->x;
  const double lift_y0 = lift->y;
  w.key(Key::Right, true);
  constexpr int kFrames = 20;
  for (int f = 0; f < kFrames; ++f) {
    w.frames(1);
    ASSERT_NEAR(p->y, lift->y, 1e-9) << "frame " << f;
    ASSERT_EQ(p->grounded, 1) << "frame " << f;
  }
  EXPECT_NEAR(lift->y - lift_y0, kFrames * c.ymov, 1e-9) << "the lift kept going";
  EXPECT_NEAR(p->x - x0, walked_on_the_ground(kFrames), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Lifts, WalkingOnALift,
                         ::testing::Values(LiftCase{"LiftFirstRising", false, -2},
                                           LiftCase{"LiftFirstSinking", false, 2},
                                           LiftCase{"PlayerFirstRising", true, -2},
                                           LiftCase{"PlayerFirstSinking", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Level13 as the game builds it (its lift comes before the player in the
// layout, and lifts the player to a ledge on its right): the player put on
// the lift as it starts to rise walks right, up to the ledge's wall while
// the lift is below the ledge's top and on to the ledge once it is above.
TEST(MovingPlatform, InLevel13ThePlayerWalksRightOnTheRisingLift) {
  LevelWorld w;
  ASSERT_TRUE(w.game().start_room("Level13"));
  Player* p = w.player();
  Instance* lift = w.first("MovingPlatformV");
  ASSERT_NE(lift, nullptr);
  ASSERT_LT(lift->id(), p->id()) << "the lift comes first in the layout";
  const auto stand_on_lift = [&] {
    p->x = lift->x + 24;
    p->y = lift->y;
    p->vsp = 0;
    w.room().moved(*p);
  };
  // Riding it until it turns upwards.
  int waited = 0;
  for (; w.field(*lift, "ymov") >= 0 && waited < 400; ++waited) {
    stand_on_lift();
    w.frames(1);
  }
  ASSERT_LT(w.field(*lift, "ymov"), 0) << "the lift never rose";
  stand_on_lift();
  w.frames(1);
  const double x0 = p->x;
  w.key(Key::Right, true);
  w.frames(20);
  EXPECT_NEAR(p->x - x0, walked_on_the_ground(20), 1e-9) << "walking on the rising lift";
  EXPECT_NEAR(p->y, lift->y, 1e-9);
  constexpr double kLedgeTop = 448, kLedgeLeft = 2048;
  w.frames(100);
  EXPECT_GT(p->x, kLedgeLeft + 100) << "on along the ledge";
  EXPECT_EQ(p->y, kLedgeTop);
  EXPECT_EQ(p->grounded, 1);
}

// A platform that comes at the player's side pushes it along rather than
// closing over its edge: the player never ends up inside it, stays on the
// ground and walks away once the platform turns.
TEST(MovingPlatform, APlatformMovingIntoThePlayersSidePushesIt) {
  LevelWorld w;
  w.start({ground(1000), place("Turnaround", 200, 940), place("MovingPlatformH", 300, 940),
           place("Turnaround", 900, 940), place("Player", 540, 1000)});
  Player* p = w.player();
  Instance* plat = w.first("MovingPlatformH");
  double furthest = p->x;
  for (int f = 0; f < 400; ++f) {
    w.frames(1);
    ASSERT_FALSE(p->box().overlaps(plat->box())) << "frame " << f;
    ASSERT_EQ(p->grounded, 1) << "frame " << f;
    furthest = std::max(furthest, p->x);
  }
  EXPECT_GT(furthest, 700) << "pushed along";
  const double x = p->x;
  w.key(Key::Left, true);
  w.frames(30);
  EXPECT_LT(p->x, x - 50) << "free to walk";
}

TEST(MovingPlatform, APlayerWalksOffTheEdgeAndFalls) {
  LevelWorld w;
  w.start({place("MovingPlatformH", 400, 600, 0, 0, {{"xmov", 0.0}}), place("Player", 560, 600),
           ground(1000)});
  w.key(Key::Right, true);
  w.frames(30);
  EXPECT_EQ(w.player()->speed_x, 0);
  EXPECT_GT(w.player()->y, 600) << "no longer held up by the platform";
}

}  // namespace
}  // namespace hopland::test
