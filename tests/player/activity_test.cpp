/*
 * Covers what is decided when a player's room starts and in the frames after it: which instances
 * the activity window leaves on, where a revived player stands, and what the player takes from the
 * save. Each test fills the save first where it needs one, then starts a layout and runs a counted
 * number of frames. That order matters, because position, skills and size are read right after the
 * start, while switching off and clearing enemies show only once frames have run.
 */
#include <gtest/gtest.h>

#include "player/player_body.hpp"
#include "player_world.hpp"

namespace hopland::test {
namespace {

// A long room: the view starts at the left edge, so the activity window spans
// x -600 .. 2400.
std::vector<PlacedObject> long_room(std::vector<PlacedObject> more) {
  std::vector<PlacedObject> objs{ground(1000, 8000), place("Player", 100, 1000)};
  for (auto& o : more) objs.push_back(o);
  return objs;
}

TEST(ActivityWindow, SwitchesOffWhatIsFarFromTheCameraAndKeepsTheMarkersOn) {
  PlayerWorld w;
  w.start(long_room({place("Thing", 1000, 900), place("Thing", 3100, 900),
                     place("Turnaround", 5000, 900), place("Checkpoint", 5000, 900),
                     place("Piranha", 6000, 900), place("LevelControl", 7000, 0)}),
          8000, 2000);
  w.frames(1);
  auto things = w.room().everything();
  // Searches everything(), which also lists instances that are switched off, so their active() can
  // be read. The match on x is exact and suits only things that have not moved.
  auto find = [&](const std::string& type, double x) -> Instance* {
    for (Instance* i : w.room().everything())
      if (i->type_name() == type && i->x == x) return i;
    return nullptr;
  };
  EXPECT_TRUE(find("Thing", 1000)->active());
  EXPECT_FALSE(find("Thing", 3100)->active());
  EXPECT_TRUE(find("Turnaround", 5000)->active());
  EXPECT_FALSE(find("Checkpoint", 5000)->active());
  EXPECT_TRUE(find("Piranha", 6000)->active());
  EXPECT_TRUE(find("LevelControl", 7000)->active());
  EXPECT_TRUE(w.p().active());
  // terrain far away goes off too, and comes back when the camera arrives
  w.room().view.x = 2500;
  // The window was applied in frame 1 and is due again in frame 11, so frames 2 to 10 still show
  // the old state.
  w.frames(9);
  EXPECT_FALSE(find("Thing", 3100)->active());  // only every 10 frames
  w.frames(1);
  EXPECT_TRUE(find("Thing", 3100)->active());
  EXPECT_FALSE(find("Thing", 1000)->active());
}

TEST(ActivityWindow, TheFirstWindowAlreadySeesTheCameraOnThePlayer) {
  PlayerWorld w;
  RoomLayout l =
      layout(8000, 2000, {place("Solid", 6000, 1000, 400, 200), place("Player", 6200, 1000)});
  l.view.w = 1280;
  l.view.h = 720;
  // The player starts at x 6200. A first window taken with the view still at the left edge would
  // end far short of the Solid at 6000, and the player would fall through the place where its
  // floor should be.
  l.view.follow = "Player";
  w.game().start(l);
  w.frames(1);
  EXPECT_TRUE(w.first("Solid") != nullptr);
  EXPECT_EQ(w.p().grounded, 1);
  EXPECT_DOUBLE_EQ(w.p().y, 1000);
}

TEST(ActivityWindow, AFrozenGameKeepsEverythingAsItWas) {
  PlayerWorld w;
  w.start(long_room({place("Thing", 3100, 900)}), 8000, 2000);
  game_state().pausa = 1;
  // Thirty frames would hold three passes of the window if the game were not frozen, and 3100 is
  // beyond its right edge at 2400.
  w.frames(30);
  EXPECT_TRUE(w.first("Thing") != nullptr);  // still active: never switched off
  game_state().pausa = 0;
  // Ten frames are enough for one pass, wherever in its cycle the freeze began. first() then gives
  // null because it skips instances that are switched off.
  w.frames(10);
  EXPECT_EQ(w.first("Thing"), nullptr);
}

TEST(Revive, StartsAtTheCheckpointNearestTheDeathAndClearsTheArea) {
  PlayerWorld w;
  w.save(save_key::revive, 1);
  // In x the checkpoint at 1900 is 200.5 away from this point and the one at 500 is 1600.5 away.
  w.save(save_key::deathxpos, 2100.5);
  w.save(save_key::deathypos, 800);
  // the nearer checkpoint comes after the player in the layout
  w.start({ground(1000, 8000), place("Checkpoint", 500, 1000), place("Player", 100, 1000),
           place("Checkpoint", 1900, 1000), place("Enemy", 1800, 1000), place("Enemy", 1000, 1000),
           place("Enemy", 7000, 1000)},
          8000, 2000);
  // The request is used up by the start itself, before any frame, so the next start does not
  // revive again.
  EXPECT_EQ(w.saved(save_key::revive), 0);
  EXPECT_DOUBLE_EQ(w.p().x, 1900);
  EXPECT_DOUBLE_EQ(w.p().y, 1000);
  EXPECT_EQ(w.p().grounded, 1);
  auto enemies = w.all("Enemy");
  // Keeps the enemies in the room after they are told to die, so that the pointers taken above can
  // still be read after the frame.
  for (Instance* e : enemies) static_cast<StubEnemy*>(e)->stay = 1;
  w.frames(1);
  ASSERT_EQ(enemies.size(), 3u);
  EXPECT_EQ(w.field(*enemies[0], "death"), 1);
  EXPECT_EQ(w.field(*enemies[0], "dead"), 1);
  // outside the cleared square but switched on by the activity window, which
  // runs first: cleared as well
  EXPECT_EQ(w.field(*enemies[1], "death"), 1);
  // At x 7000 this one was switched off by the window before the clearing came, which spares it.
  EXPECT_EQ(w.field(*enemies[2], "death"), 0);
  EXPECT_FALSE(enemies[2]->active());
}

TEST(Revive, WithoutACheckpointThePlayerStaysWhereTheLayoutPutIt) {
  PlayerWorld w;
  w.save(save_key::revive, 1);
  // The place of death only serves to choose a checkpoint; it is not itself a place to stand. The
  // area around the player is cleared all the same.
  w.save(save_key::deathxpos, 2000);
  w.start({ground(1000), place("Player", 100, 1000), place("Enemy", 300, 1000)});
  EXPECT_DOUBLE_EQ(w.p().x, 100);
  static_cast<StubEnemy*>(w.first("Enemy"))->stay = 1;
  w.frames(1);
  EXPECT_EQ(w.field(test::existing(w.first("Enemy")), "death"), 1);
}

TEST(Revive, WithoutAReviveNothingMovesOrDies) {
  PlayerWorld w;
  // The place of death matches the checkpoint exactly, yet without the revive flag it has no
  // effect.
  w.save(save_key::deathxpos, 1900);
  w.start({ground(1000), place("Player", 100, 1000), place("Checkpoint", 1900, 1000),
           place("Enemy", 1000, 1000)});
  w.frames(2);
  EXPECT_DOUBLE_EQ(w.p().x, 100);
  EXPECT_EQ(w.field(test::existing(w.first("Enemy")), "death"), 0);
}

// A save edited by hand (or damaged) holds numbers no table has a row for:
// an item no shop sells is the default item, a skill level beyond the top
// is the top.
TEST(Creation, SavedIndicesOutsideTheirRangesAreTheDefaultItemOrTheNearestLevel) {
  PlayerWorld w;
  // The save holds doubles, and converting one that is too large for an int is undefined in C++,
  // so the range has to be checked before the conversion.
  w.save(save_key::player, 1e300);
  w.save(save_key::hat, -1e300);
  // A fraction counts as no item at all: 2.5 gives suit 0, not suit 2.
  w.save(save_key::suit, 2.5);
  w.save(save_key::run_upgrade, -7);
  w.save(save_key::jump_upgrade, 1e300);
  w.start({ground(1000), place("Player", 100, 1000)});
  Player& p = w.p();
  EXPECT_EQ(p.player, 1);
  EXPECT_EQ(p.head_costume, 0);
  EXPECT_EQ(p.costume, 0);
  EXPECT_EQ(p.truesp, 7);
  EXPECT_EQ(p.jumpsp, -29) << "the top jump, not one to the edge of the world";
  EXPECT_EQ(p.spriteidle, "char1_body_idle");
}

TEST(Creation, TheSaveGivesCharacterSkillsAndCarriedPower) {
  PlayerWorld w;
  w.save(save_key::player, 3);
  w.save(save_key::hat, 2);
  w.save(save_key::suit, 4);
  w.save(save_key::run_upgrade, 4);
  w.save(save_key::jump_upgrade, 3);
  // No hp means the small size, and the throwing power is carried over independently of it.
  w.save(save_key::hp, 0);
  w.save(save_key::shoot, 1);
  w.start({ground(1000), place("Player", 100, 1000)});
  Player& p = w.p();
  EXPECT_EQ(p.player, 3);
  EXPECT_EQ(p.head_costume, 2);
  EXPECT_EQ(p.costume, 4);
  EXPECT_EQ(p.truesp, 9);
  EXPECT_EQ(p.walksp, 9);
  EXPECT_EQ(p.jumpsp, -27);
  EXPECT_EQ(p.hp, 0);
  EXPECT_EQ(p.shoot, 1);
  EXPECT_EQ(p.spriteidle, "char3_body_idle");
  EXPECT_DOUBLE_EQ(p.yscale, Player::kSmallScale);
  // the collision box scales with the drawing
  EXPECT_NEAR(p.box().width(), kPlayerArtBox.width() * Player::kSmallScale, 1e-9);
  EXPECT_NEAR(p.box().height(), kPlayerArtBox.height() * Player::kSmallScale, 1e-9);
}

TEST(Creation, AFirstLaunchStartsBigWithoutThrowing) {
  PlayerWorld w;
  // There is no ground in this layout, so the player is in the air and in the jump pose from the
  // start.
  w.start({place("Player", 100, 500)});
  EXPECT_EQ(w.p().hp, 1);
  EXPECT_EQ(w.p().shoot, 0);
  EXPECT_EQ(w.p().grounded, 0);
  EXPECT_EQ(w.p().pose(), Player::Pose::Jump);
  EXPECT_NEAR(w.p().box().height(), kPlayerArtBox.height() * Player::kBigScale, 1e-9);
}

}  // namespace
}  // namespace hopland::test
