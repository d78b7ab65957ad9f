/*
 * Tests instances inside a room: changing type in place, queries by kind, built-in motion and
 * boxes taken from art. register_types ties each name to a class and a kind, a layout places
 * objects by those names, and the tests fetch the created instances back through the room.
 * Positions are chosen so that the expected numbers can be worked out by hand from the boxes set
 * in create or in the sprite.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/test_game.hpp"

namespace hopland {
namespace {

// A walker and its attack form share hp and gotodir; only the walker has
// patrol and only the attack form has fury.
class Walker : public Instance {
 public:
  double hp = 3, gotodir = 1, patrol = 7;
  int creates = 0;
  void create() override { ++creates; }
  // The names given to the visitor decide what a type change carries over: hp and gotodir also
  // appear in Attacker, while patrol has no partner there.
  void fields(FieldVisitor& v) override {
    v.field("hp", hp);
    v.field("gotodir", gotodir);
    v.field("patrol", patrol);
  }
};

class Attacker : public Instance {
 public:
  // The zeros differ from Walker's defaults, so a non-zero hp or gotodir after a change must have
  // been carried over.
  double hp = 0, gotodir = 0, fury = 0;
  bool created = false;
  void create() override {
    created = true;
    // With hp carried over as 2 this gives 20. Were creation to run before the copy, hp would
    // still be 0 and so would fury.
    fury = hp * 10;  // creation sees the fields carried over
  }
  void fields(FieldVisitor& v) override {
    v.field("hp", hp);
    v.field("gotodir", gotodir);
    v.field("fury", fury);
  }
};

// Turns itself into an Attacker in its own step: the old object must stay
// alive until the step returns.
class SelfChanger : public Walker {
 public:
  void step() override {
    // From here two objects exist: now is the replacement in the room, *this the retired one.
    // Starting at (10, 10), the replacement ends at y 11, while the move of x lands on the retired
    // object.
    Instance& now = room().change_type(*this, "Attacker");
    now.y += 1;
    x += 100;  // still safe: this object lives until the phase ends
  }
};

class Block : public Instance {
 public:
  void create() override { local_box = Box{0, 0, 64, 64}; }
};

// Moves right by its speed field each step.
class Mover : public Instance {
 public:
  double hsp = 0;
  // The origin is at the middle of the bottom edge, so y is the height of the floor the mover
  // stands on.
  void create() override { local_box = Box{-8, -16, 8, 0}; }
  void step() override { x += hsp; }
  // Exposing hsp lets a layout set it by name when it places the object.
  void fields(FieldVisitor& v) override { v.field("hsp", hsp); }
};

void register_types(TypeRegistry& t) {
  t.add<Walker>("Walker", Kind::Enemy);
  t.add<Attacker>("Attacker", Kind::Enemy);
  t.add<SelfChanger>("SelfChanger", Kind::Enemy);
  t.add<Block>("Block", Kind::Block);
  // The same class under a second name and kind: the kind belongs to the registration, not to the
  // class.
  t.add<Block>("Marker", Kind::Turnaround);
  t.add<Mover>("Mover", Kind::Player);
}

TEST(TypeChange, KeepsPlaceFacingScaleSharedFieldsAndRunsTheNewCreation) {
  test::TestGame g(register_types);
  g.start(test::layout(1000, 1000, {test::place("Walker", 100, 200)}));
  auto& w = static_cast<Walker&>(*g.room().everything().at(0));
  w.hp = 2;
  w.gotodir = -1;
  // A negative xscale is the mirrored facing, which has to survive the change along with the size.
  w.xscale = -0.5;
  w.yscale = 0.5;
  w.set_countdown(4, 9);
  // Read before the change, so that the later checks need nothing from w.
  const InstanceId id = w.id();
  auto& a = static_cast<Attacker&>(g.room().change_type(w, "Attacker"));
  EXPECT_TRUE(a.created);
  EXPECT_EQ(a.id(), id);
  EXPECT_EQ(a.x, 100);
  EXPECT_EQ(a.y, 200);
  EXPECT_EQ(a.xscale, -0.5);
  EXPECT_EQ(a.yscale, 0.5);
  EXPECT_EQ(a.hp, 2);
  EXPECT_EQ(a.gotodir, -1);
  EXPECT_EQ(a.fury, 20);
  EXPECT_EQ(a.countdowns[4], 9);
  EXPECT_EQ(g.room().find(id), &a);
  EXPECT_EQ(g.room().count(Kind::Enemy), 1);
}

TEST(TypeChange, InsideItsOwnStepIsSafe) {
  test::TestGame g(register_types);
  g.start(test::layout(1000, 1000, {test::place("SelfChanger", 10, 10)}));
  // The first frame makes the change; the second runs with the replacement alone. Attacker has no
  // step of its own, so y stays at 11.
  g.frames(2);  // under AddressSanitizer a use-after-free would stop here
  auto all = g.room().everything();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->type_name(), "Attacker");
  EXPECT_EQ(all[0]->y, 11);
  EXPECT_EQ(all[0]->x, 10);  // the retired object's move does not reach the new one
}

TEST(Queries, OverlapPointNearestAndCountAgainstKinds) {
  test::TestGame g(register_types);
  g.start(test::layout(2000, 1000,
                       {test::place("Block", 0, 500), test::place("Block", 64, 500),
                        test::place("Mover", 32, 500), test::place("Marker", 900, 100)}));
  Room& room = g.room();
  Instance& mover = *room.first(Kind::Player);
  // a Block is a Solid; touching edges do not overlap
  EXPECT_FALSE(room.overlaps(mover, Kind::Solid));
  // The offset tests the box one unit lower without moving the mover. Its bottom edge goes from
  // 500, level with the top of the blocks, to 501, which is an overlap. This is how to ask whether
  // something stands on ground.
  EXPECT_TRUE(room.overlaps(mover, Kind::Solid, 0, 1));
  EXPECT_EQ(room.overlapping(mover, Kind::Block, 0, 1)->x, 0);  // lowest id of the two
  EXPECT_FALSE(room.overlaps(mover, Kind::Enemy, 0, 1));
  // A point on the top edge, y 500, counts as inside, while x 128, the right edge of the second
  // block, does not. Blocks side by side therefore never both claim a point on their shared side.
  EXPECT_TRUE(room.point_in(Kind::Solid, 63.5, 500));
  EXPECT_FALSE(room.point_in(Kind::Solid, 128, 500));
  EXPECT_EQ(room.nearest(Kind::Block, 100, 500)->x, 64);
  // Both were registered as Block, and a query for Solid finds them too.
  EXPECT_EQ(room.count(Kind::Solid), 2);
  EXPECT_TRUE(room.exists(Kind::Turnaround));
  // the gap between the boxes (24,484)-(40,500) and (900,100)-(964,164)
  EXPECT_DOUBLE_EQ(room.distance(mover, *room.first(Kind::Turnaround)), std::hypot(860.0, 320.0));
}

TEST(Queries, SwitchedOffInstancesAreInvisibleToQueries) {
  test::TestGame g(register_types);
  g.start(test::layout(4000, 1000,
                       {test::place("Block", 0, 500), test::place("Block", 3000, 500),
                        test::place("Marker", 3500, 0), test::place("Mover", 32, 500)}));
  Room& room = g.room();
  Instance& mover = *room.first(Kind::Player);
  // Leaves the mover alone switched on; the next two calls bring back chosen parts of the room.
  room.deactivate_all(&mover);
  // Reaches x 2400, so the block at 0 comes back and the one at 3000 stays off. The marker at 3500
  // is outside as well and returns through its kind.
  room.activate_region(Box{-600, -600, 2400, 1600});
  room.activate_kind(Kind::Turnaround);
  EXPECT_EQ(room.count(Kind::Block), 1);
  EXPECT_TRUE(room.exists(Kind::Turnaround));
  // The point lies inside the block at 3000, which would be found if it were switched on.
  EXPECT_FALSE(room.point_in(Kind::Solid, 3010, 510));
  EXPECT_TRUE(room.overlaps(mover, Kind::Solid, 0, 1));
}

TEST(Queries, FollowAnInstanceMovingAcrossManyCells) {
  test::TestGame g(register_types);
  std::vector<PlacedObject> objs;
  // Sixty blocks of 64 units make a floor without gaps from x 0 to 3840. The mover goes from 20 to
  // 3220 in 80 frames, and asking after each one would show up a lookup that still used an old
  // position.
  for (int i = 0; i < 60; ++i) objs.push_back(test::place("Block", i * 64.0, 600));
  objs.push_back(test::place("Mover", 20, 600, 0, 0, {{"hsp", 40.0}}));
  g.start(test::layout(4000, 1000, objs));
  Instance& mover = *g.room().first(Kind::Player);
  for (int f = 0; f < 80; ++f) {
    g.frames(1);
    // The box reaches 8 units left of x, so the mover has ground until that left edge passes the
    // end of the row.
    const bool over_blocks = mover.x - 8 < 60 * 64;
    EXPECT_EQ(g.room().overlaps(mover, Kind::Solid, 0, 1), over_blocks) << "at x " << mover.x;
  }
}

TEST(Motion, GravityAddsToSpeedBeforeTheMoveAndAfterTheStep) {
  test::TestGame g(register_types);
  g.start(test::layout(1000, 1000, {test::place("Mover", 0, 0, 0, 0, {{"hsp", 1.0}})}));
  Instance& m = *g.room().first(Kind::Player);
  // Two motions add up: the type's own step moves x by hsp, 1, and the built-in motion then adds
  // speed_x, 2. That makes 3 a frame.
  m.speed_x = 2;
  m.gravity = 0.5;
  g.frames(2);
  EXPECT_DOUBLE_EQ(m.x, 2 * (1 + 2));
  // Gravity raises speed_y to 0.5 and then 1.0, each time before the move, so y gains 0.5 and then
  // 1.0. Moving first would leave y at 0.5 after two frames.
  EXPECT_DOUBLE_EQ(m.speed_y, 1.0);
  EXPECT_DOUBLE_EQ(m.y, 0.5 + 1.0);
  EXPECT_DOUBLE_EQ(m.xprevious, 3);  // taken before the step of the second frame
}

TEST(Boxes, ArtBoxScalesAndMirrorsWithTheDrawing) {
  SpriteBank bank;
  Sprite s;
  s.name = "guy";
  s.width = s.height = 256;
  s.origin_x = 128;
  s.origin_y = 256;
  s.box = Box{100, 56, 180, 256};  // 28 units behind the origin, 52 in front
  s.frames.resize(1);
  bank.add(s);
  // Walker sets no local_box, so its box comes from the sprite named here.
  test::TestGame g([](TypeRegistry& t) { t.add<Walker>("Guy", Kind::Player, std::nullopt, "guy"); },
                   bank);
  g.start(test::layout(1000, 1000, {test::place("Guy", 500, 500)}));
  Instance& guy = *g.room().first(Kind::Player);
  guy.xscale = 0.5;
  guy.yscale = 0.5;
  // At half scale the edges 28 left, 52 right and 200 above the origin become 14, 26 and 100. The
  // box is worked out from the current scale, so it has to be fetched again after xscale changes.
  Box b = guy.box();
  EXPECT_DOUBLE_EQ(b.left, 500 - 14);
  EXPECT_DOUBLE_EQ(b.right, 500 + 26);
  EXPECT_DOUBLE_EQ(b.top, 500 - 100);
  EXPECT_DOUBLE_EQ(b.bottom, 500);
  // Mirroring swaps the two sides about the origin, 26 now on the left and 14 on the right, and
  // left stays smaller than right.
  guy.xscale = -0.5;
  b = guy.box();
  EXPECT_DOUBLE_EQ(b.left, 500 - 26);
  EXPECT_DOUBLE_EQ(b.right, 500 + 14);
}

}  // namespace
}  // namespace hopland
