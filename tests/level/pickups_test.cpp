// Coins and power-ups: what each is worth, how it moves, and what it does
// to the player.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/save_keys.hpp"
#include "level/level_control.hpp"
#include "level/level_world.hpp"
#include "player/star_sound.hpp"

namespace hopland::test {
namespace {

// Runs coins, power-ups and decorations through the real game one frame at a time, then reads the
// outcome from the player, the global run state, the save store and the sound log. The Pickups
// fixture gives each test its own LevelWorld, whose constructor resets the run state and opens an
// empty save folder. Order matters throughout: saved values go in first, then the room starts,
// then take() empties the sound log, then the frames under test run. Frame counts are exact, so an
// extra frames() call shifts the countdown checks.
constexpr double kGround = 1000;

// The player's shot as coins see it: something of the Fireball kind.
class TestShot final : public Instance {
 public:
  // The box is 16 units square and centred on the position, so a shot at (1030, 530) covers 1022
  // to 1038 across and 522 to 538 down.
  void create() override { local_box = Box{-8, -8, 8, 8}; }
};

void add_test_shot(TypeRegistry& t) { t.add<TestShot>("TestShot", Kind::Fireball); }

class Pickups : public ::testing::Test {
 protected:
  // TestShot has to be registered before the game is built, because the registry is moved into the
  // game in the LevelWorld constructor.
  Pickups() : world(add_test_shot) {}
  // A player standing on flat ground at x 500, and whatever else.
  Player& start(std::vector<PlacedObject> more = {}, double hp = 1) {
    // The hp is stored before the room starts so that the player is built with it: 0 is small, 1
    // is big.
    world.save(save_key::hp, hp);
    std::vector<PlacedObject> objects{ground(kGround), place("Player", 500, kGround)};
    for (auto& o : more) objects.push_back(std::move(o));
    world.start(std::move(objects));
    // Dereferencing is fine here because the list above holds a player. The reference belongs to
    // this room, so it must not be used after another start().
    return *world.player();
  }
  // Something made to fall on the player's head (a created pickup acts at once).
  Instance& drop_on_player(const std::string& type) {
    Player& p = *world.player();
    // Pickups are 64 units wide and placed by their top left corner, so 32 to the left centres one
    // on the player. With the feet at 1000 it spans y 920 to 984.
    return world.room().create(type, p.x - 32, p.y - 80);
  }
  LevelWorld world;
};

TEST_F(Pickups, CoinCountsForTheRunAndTheWalletAtOnce) {
  world.save(save_key::money, 40);
  start({place("Coin", 480, kGround - 60)});
  world.frames(1);
  EXPECT_TRUE(world.all("Coin").empty());
  EXPECT_EQ(game_state().coins, 5);
  EXPECT_EQ(game_state().score, 100);
  // The wallet had 40 and one coin is worth 5, so the store already reads 45 in the frame of the
  // touch, without waiting for the goal.
  EXPECT_EQ(world.saved(save_key::money), 45);
}

TEST_F(Pickups, TwoCoinsInOneFrameAddTenAndRestartTheSoundTwice) {
  start({place("Coin", 470, kGround - 60), place("Coin", 490, kGround - 60)});
  // Drops what the room start logged, so that the exact comparison below sees this one frame only.
  world.audio().take();
  world.frames(1);
  EXPECT_EQ(game_state().coins, 10);
  EXPECT_EQ(game_state().score, 200);
  EXPECT_EQ(world.saved(save_key::money), 10);
  EXPECT_EQ(world.audio().take(), (std::vector<std::string>{"stop sfx_coin", "play sfx_coin",
                                                            "stop sfx_coin", "play sfx_coin"}));
}

TEST_F(Pickups, CoinHitByTheShotCountsAsIfTouched) {
  // No player is in this room, so the shot alone must be what collects the coin.
  world.start({place("Coin", 1000, 500), place("TestShot", 1030, 530)});
  world.frames(1);
  EXPECT_TRUE(world.all("Coin").empty());
  EXPECT_EQ(game_state().coins, 5);
  EXPECT_EQ(game_state().score, 100);
  EXPECT_EQ(world.saved(save_key::money), 5);
  EXPECT_EQ(world.all("TestShot").size(), 1u) << "the shot flies on";
}

TEST_F(Pickups, CoinHitByAThrownShotCountsAsIfTouched) {
  world.save(save_key::shoot, 1);
  start({place("Coin", 640, kGround - 72)});
  // The player settles first; Z is then held for a single frame, which must give exactly one shot
  // before the 12 frames of flight.
  world.frames(2);
  world.key(Key::Z, true);
  world.frames(1);
  world.key(Key::Z, false);
  ASSERT_EQ(world.all("Fireball").size(), 1u) << "the player threw";
  world.frames(12);
  EXPECT_TRUE(world.all("Coin").empty());
  EXPECT_EQ(game_state().coins, 5);
  EXPECT_EQ(world.saved(save_key::money), 5);
  EXPECT_EQ(world.all("Fireball").size(), 1u) << "the shot flies on";
}

TEST_F(Pickups, CandyMakesASmallPlayerBigAndBurstsAloneWhereItWas) {
  Player& p = start({place("PowerUp", 2000, kGround - 64)}, 0);
  world.frames(1);
  world.audio().take();
  // the candy becomes its burst in place: keep its id, not the object
  const InstanceId candy = drop_on_player("PowerUp").id();
  // Taken while both candies exist: the one placed with the room is listed ahead of the one just
  // created, so front() is the far one.
  const auto far_candy = world.all("PowerUp").front();
  world.frames(1);
  EXPECT_EQ(p.hp, 1);
  EXPECT_EQ(p.damaged, 1);
  // The touch starts a countdown of 30. The 5 and 30 frames run below add up to 35, enough for
  // damaged to be back at 0.
  EXPECT_EQ(p.countdowns[Player::kDamageCountdown], 30);
  EXPECT_EQ(game_state().score, 1000);
  EXPECT_EQ(world.audio().take(), (std::vector<std::string>{"stop sfx_coin", "play sfx_coin"}));
  ASSERT_EQ(world.all("CandyExplosion").size(), 1u);
  const Instance& burst = test::existing(world.first("CandyExplosion"));
  // The same id shows that the candy was changed into the burst, not destroyed and replaced by a
  // new object.
  EXPECT_EQ(burst.id(), candy);
  const double bx = burst.x;
  world.frames(5);
  EXPECT_EQ(burst.x, bx) << "the burst stays put";
  ASSERT_EQ(world.all("PowerUp").size(), 1u) << "the other candy is still there";
  EXPECT_EQ(world.all("PowerUp").front(), far_candy);
  world.frames(30);
  EXPECT_EQ(p.damaged, 0);
  EXPECT_TRUE(world.all("CandyExplosion").empty()) << "the burst plays once";
}

TEST_F(Pickups, CandySlidesRightThroughWallsAndFallsToTheGround) {
  world.start({ground(kGround), place("Solid", 700, kGround - 300, 64, 300),
               place("PowerUp", 500, kGround - 200)});
  Instance& candy = test::existing(world.first("PowerUp"));
  world.frames(60);
  // 60 frames at 3.5 make 210, so x is 710. That is past the wall's left edge at 700, which a
  // candy stopped by the wall could not reach.
  EXPECT_DOUBLE_EQ(candy.x, 500 + 60 * 3.5) << "never stopped by the wall";
  EXPECT_EQ(candy.speed_y, 0);
  EXPECT_EQ(candy.gravity, 0);
  EXPECT_NEAR(candy.y + 64, kGround, 15) << "resting on the ground";
}

TEST_F(Pickups, CandyDuringAStarEndsTheInvincibility30FramesLater) {
  Player& p = start();
  world.frames(1);
  drop_on_player("Star");
  world.frames(1);
  ASSERT_EQ(p.invincible, 1);
  EXPECT_EQ(world.audio().pitch_of(kStarSoundCue), 1.1);
  world.frames(100);
  drop_on_player("PowerUp");
  world.frames(1);
  EXPECT_EQ(p.invincible, 1);
  // The candy's 30 frames replace what is left of the star's 900: still invincible 29 frames after
  // the touch, over on the 30th.
  world.frames(29);
  EXPECT_EQ(p.invincible, 1);
  world.frames(1);
  EXPECT_EQ(p.invincible, 0);
  EXPECT_EQ(p.damaged, 0);
  EXPECT_EQ(world.audio().pitch_of(kStarSoundCue), 1) << "the cue is back to normal";
}

TEST_F(Pickups, StarGivesInvincibilityFor900FramesWithItsCueRaised) {
  Player& p = start();
  world.frames(1);
  world.audio().take();
  drop_on_player("Star");
  world.frames(1);
  EXPECT_EQ(p.invincible, 1);
  EXPECT_EQ(p.damaged, 1);
  EXPECT_EQ(game_state().score, 1000);
  EXPECT_TRUE(world.all("Star").empty());
  EXPECT_EQ(world.audio().plays(kStarSoundCue), 1) << "the star is heard";
  // The recorder notes the pitch in force when play() is called, so this fails if the cue is
  // raised only after it has started.
  EXPECT_EQ(world.audio().pitch_at_play[kStarSoundCue], 1.1);
  world.frames(899);
  EXPECT_EQ(p.invincible, 1);
  EXPECT_EQ(world.audio().pitch_of(kStarSoundCue), 1.1);
  world.frames(1);
  EXPECT_EQ(p.invincible, 0);
  EXPECT_EQ(world.audio().pitch_of(kStarSoundCue), 1);
  // The log was last emptied before the star appeared, so this count covers the whole 900 frames
  // and would reveal a restarted cue.
  EXPECT_EQ(world.audio().plays(kStarSoundCue), 1) << "once";
}

TEST_F(Pickups, AMissedStarFallsOutOfTheRoom) {
  start({place("StarBrick", 2000, kGround - 214)});
  world.frames(1);
  // The strike only sets a field on the brick; the star comes out when the brick runs in the next
  // frame.
  world.strike(test::existing(world.first("StarBrick")));
  world.frames(1);
  ASSERT_EQ(world.all("Star").size(), 1u);
  Instance& star = test::existing(world.first("Star"));
  EXPECT_EQ(star.xscale, 0.75);
  double lowest = star.y;
  // The star is looked up again before each read, so the reference is not touched once the star
  // has left the room. The 600 frame limit ends the loop if it never does.
  for (int f = 0; f < 600 && !world.all("Star").empty(); ++f) {
    lowest = std::max(lowest, star.y);
    world.frames(1);
  }
  EXPECT_TRUE(world.all("Star").empty());
  EXPECT_GT(lowest, world.room().height) << "it fell through the ground";
  EXPECT_EQ(world.player()->invincible, 0);
  EXPECT_EQ(game_state().score, 0);
}

TEST_F(Pickups, ExtraLifeRaisesTheLivesPastTwoForThisLevelOnly) {
  world.save(save_key::easy, 0);
  world.save(save_key::lives, 2);
  world.start({ground(kGround), place("LevelControl", 0, 0), place("Player", 500, kGround),
               place("ExtraLife", 400, kGround - 64)},
              "Level1");
  world.audio().take();
  // The life starts to the left of the player and slides right, so it needs a few frames to get
  // there.
  world.frames(10);
  EXPECT_EQ(game_state().lives, 3);
  EXPECT_EQ(game_state().score, 1000);
  EXPECT_TRUE(world.all("ExtraLife").empty());
  const auto log = world.audio().take();
  // Other sounds may play during these ten frames, so the log is searched instead of compared
  // whole.
  EXPECT_NE(std::find(log.begin(), log.end(), "play sfx_1up"), log.end());
  auto* control = world.room().first_of<LevelControl>();
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->hud_texts().left, "Lives: 3");
  // The goal stores the 3 lives; the next level starts with 2.
  world.save(save_key::lives, game_state().lives);
  world.start({place("LevelControl", 0, 0)}, "Level2");
  EXPECT_EQ(game_state().lives, 2);
}

TEST_F(Pickups, ExtraLifeSlidesAndStandsOnGroundJustBelow) {
  world.start({ground(kGround), place("ExtraLife", 500, kGround - 100)});
  Instance& life = test::existing(world.first("ExtraLife"));
  world.frames(40);
  // 40 frames at 3.5 make 140, so x is 640: it slides at full speed while it drops the 36 units to
  // the ground.
  EXPECT_DOUBLE_EQ(life.x, 500 + 40 * 3.5);
  EXPECT_EQ(life.gravity, 0);
  EXPECT_NEAR(life.y + 64, kGround, 6);
}

// A wall across its way turns a sliding extra life back: it never passes
// into the rock (and out over the pit beyond it), whether it started on the
// ground or landed hard from high up, sunk into the ground it landed on.
class ExtraLifeAtAWall : public Pickups, public ::testing::WithParamInterface<double> {};

TEST_P(ExtraLifeAtAWall, TurnsBackAndStaysOnItsGround) {
  constexpr double kWallX = 900;
  // The ground ends at 964, level with the wall's far side, so a life that got through would drop
  // into the pit. The parameter is the height of its start above its resting place.
  world.start({ground(kGround, 0, kWallX + 64), place("Solid", kWallX, kGround - 300, 64, 300),
               place("ExtraLife", 600, kGround - 64 - GetParam())});
  Instance& life = test::existing(world.first("ExtraLife"));
  double rightmost = life.x;
  // The way to the wall is 242 units, about 70 frames at 3.5. The other 80 or so carry it back
  // some 280 units, past its start at 600.
  for (int f = 0; f < 150; ++f) {
    world.frames(1);
    rightmost = std::max(rightmost, life.x);
  }
  // The right side of its box is 58 from its x. The 4 units of slack allow little more than one
  // 3.5 step.
  EXPECT_LT(rightmost + 58, kWallX + 4) << "its box never went into the wall";
  EXPECT_LT(life.x, 600) << "it slid back the way it came";
  EXPECT_NEAR(life.y + 64, kGround, 5) << "on its ground, not in it";
}

INSTANTIATE_TEST_SUITE_P(Drops, ExtraLifeAtAWall, ::testing::Values(0.0, 400.0));

// One saved bullet choice with the sprite and the scale, the same on both axes, that the badge
// must then show.
struct ShotLook {
  double bullet;
  const char* sprite;
  double scale;
};

class ThrowingLooks : public Pickups, public ::testing::WithParamInterface<ShotLook> {};

TEST_P(ThrowingLooks, ThrowingPowerShowsTheChosenShot) {
  world.save(save_key::bullet, GetParam().bullet);
  start({place("ShootBrick", 800, kGround - 214)});
  world.frames(1);
  world.strike(test::existing(world.first("ShootBrick")));
  world.frames(1);
  Instance& badge = test::existing(world.first("PowerupShoot"));
  EXPECT_EQ(badge.sprite, world.game().sprites().id(GetParam().sprite));
  EXPECT_EQ(badge.xscale, GetParam().scale);
  EXPECT_EQ(badge.yscale, GetParam().scale);
}

// The sprite name becomes the test's name suffix, so it must be unique among the rows and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pickups, ThrowingLooks,
                         ::testing::Values(ShotLook{0, "shot_fireball", 0.4},
                                           ShotLook{1, "shot_football", 0.5},
                                           ShotLook{4, "shot_kunai", 0.5},
                                           ShotLook{6, "shot_plasmaball", 0.4}),
                         [](const auto& info) { return std::string(info.param.sprite); });

TEST_F(Pickups, ThrowingPowerFacesLeftWithThePlayerAndLetsItThrow) {
  Player& p = start({}, 0);
  world.key(Key::Left, true);
  world.frames(3);
  world.key(Key::Left, false);
  // Lets the player come to rest after the short walk; dir stays 0, which is left.
  world.frames(30);
  ASSERT_EQ(p.dir, 0);
  world.audio().take();
  Instance& badge = world.room().create("PowerupShoot", p.x - 32, p.y - 70);
  // Checked before any frame runs, so the badge must already be mirrored when it is created.
  EXPECT_LT(badge.xscale, 0);
  world.frames(1);
  EXPECT_TRUE(world.all("PowerupShoot").empty());
  EXPECT_EQ(p.shoot, 1);
  EXPECT_EQ(p.hp, 0) << "it does not make the player big";
  EXPECT_EQ(game_state().score, 2000);
  EXPECT_EQ(world.audio().take(), (std::vector<std::string>{"stop sfx_coin", "play sfx_coin"}));
}

TEST_F(Pickups, DecorationsOnlyAnimate) {
  world.start({place("Torch", 100, 100), place("Tomb", 300, 100), place("HitSpark", 500, 100)});
  world.frames(1);
  EXPECT_EQ(world.first("Torch")->frame_speed, 0.2);
  EXPECT_EQ(world.first("Tomb")->frame_speed, 0);
  // Eleven frames in all outlast the spark's animation, while the torch keeps looping.
  world.frames(10);
  EXPECT_TRUE(world.all("HitSpark").empty()) << "the spark flashes once";
  EXPECT_EQ(world.all("Torch").size(), 1u);
}

}  // namespace
}  // namespace hopland::test
