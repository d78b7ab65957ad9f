// Walkers that strike back: at once on contact (Kong, Yeti, Scorpion, TRex)
// or once the player has been out of reach for 10 frames (Beetle, Golem);
// the attack form holds still for one animation and hands back a walker
// restored in full.
#include "enemies/attack_walker.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "core/game_state.hpp"
#include "flyer_world.hpp"

namespace hopland::test {
namespace {

constexpr double kFloor = 800;

// Runs until the enemy with that id is of the type, or the limit; the
// number of frames it took (-1: never).
int frames_until(FlyerWorld& w, InstanceId id, const std::string& type, int limit = 300) {
  for (int i = 1; i <= limit; ++i) {
    w.frames(1);
    Instance* e = w.by_id(id);
    if (!e) return -1;
    if (e->type_name() == type) return i;
  }
  return -1;
}

TEST(KongAttack, APlayerWhoWalksIntoAKongIsHitAndTheKongStrikesInPlace) {
  FlyerWorld w(built_art());
  w.start({solid(0, kFloor, 3000, 100), place("Player", 300, kFloor), place("Kong", 700, kFloor)});
  w.frames(1);
  Walker& kong = w.get("Kong");
  kong.hp = 4;  // worn down by shots earlier
  const InstanceId id = kong.id();
  w.player()->hp = 3;
  ASSERT_GT(frames_until(w, id, "KongAttack"), 0);
  {
    const Walker& attack = w.get("KongAttack");
    EXPECT_EQ(attack.hp, 4) << "the attack form carries the walker's fields";
    EXPECT_EQ(attack.frame_speed, 0.3);
  }
  // The strike is of the Enemy kind: the player's own contact rule takes
  // the hit from it in the player's next step.
  w.frames(1);
  EXPECT_EQ(w.player()->hp, 2);
  EXPECT_EQ(w.player()->damaged, 1);
  ASSERT_EQ(w.by_id(id)->type_name(), "KongAttack");
  // Out of the way now, so that the Kong does not strike again.
  w.player()->x = 100;
  const double x = w.by_id(id)->x;
  const int length = w.by_id(id)->frame_count();
  int frames = 0;
  for (; w.by_id(id)->type_name() == "KongAttack" && frames < 200; ++frames) {
    ASSERT_EQ(w.by_id(id)->x, x) << "the attack does not move";
    w.frames(1);
  }
  if (length > 0) {
    EXPECT_NEAR(frames + 1, length / 0.3, 1.5) << "one attack animation";
  }
  Walker& back = w.get("Kong");
  EXPECT_EQ(back.id(), id);
  EXPECT_EQ(back.hp, 15) << "back to its full hit points";
  EXPECT_EQ(back.gotodir, -1);
  if (length > 0) {
    EXPECT_EQ(back.motionspd, 0) << "its creation ran at the animation's end";
  }
  EXPECT_EQ(back.death, 0);
  w.frames(30);
  EXPECT_LT(w.get("Kong").hsp, 0) << "walking left again";
}

struct TriggerCase {
  const char* type;
  bool at_once;
};

void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.type; }
std::string trigger_name(const ::testing::TestParamInfo<TriggerCase>& info) {
  return info.param.type;
}

// The six walkers that strike back: at once on contact, or after it.
const TriggerCase kStrikers[] = {{"Kong", true}, {"Yeti", true},    {"Scorpion", true},
                                 {"TRex", true}, {"Beetle", false}, {"Golem", false}};

class OnTouch : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(OnTouch, TouchingStrikesAtOnceOrTenFramesAfterTheLastContact) {
  const TriggerCase& c = GetParam();
  const std::string attack = attack_row_of(c.type).attack.type.data();
  FlyerWorld w;
  w.start(
      {solid(0, kFloor, 3000, 100), place(c.type, 1500, kFloor), place("Onlooker", 1200, kFloor)});
  const InstanceId id = w.get(c.type).id();
  Instance* onlooker = w.first("Onlooker");
  ASSERT_NE(onlooker, nullptr);
  // Stay on it for 40 frames.
  for (int i = 0; i < 40; ++i) {
    onlooker->x = w.by_id(id)->x;
    w.frames(1);
    if (c.at_once) {
      ASSERT_EQ(w.by_id(id)->type_name(), attack) << "struck on the first frame of contact";
      return;
    }
    ASSERT_EQ(w.by_id(id)->type_name(), c.type)
        << "no strike while the player stays on it, frame " << i;
  }
  onlooker->x = w.by_id(id)->x - 400;  // steps away
  EXPECT_EQ(frames_until(w, id, attack), 10);
}

INSTANTIATE_TEST_SUITE_P(Walkers, OnTouch, ::testing::ValuesIn(kStrikers), trigger_name);

TEST(AfterContact, ABeetleThatDiesWithinTenFramesOfTheContactNeverStrikes) {
  FlyerWorld w;
  w.start({solid(0, kFloor, 3000, 100), place("Beetle", 1500, kFloor),
           place("Onlooker", 1490, kFloor)});
  w.frames(1);
  ASSERT_EQ(w.get("Beetle").countdowns[AttackWalker::kAttackCountdown], 10);
  w.first("Onlooker")->x = 1000;
  w.frames(5);
  w.get("Beetle").death = 1;
  w.frames(1);
  EXPECT_EQ(w.first("Beetle"), nullptr);
  EXPECT_NE(w.death_effect(), nullptr);
  w.frames(20);
  EXPECT_EQ(w.first("BeetleAttack"), nullptr);
}

TEST(AttackInTheAir, ATRexStruckInMidAirHangsThereUntilItsAttackEnds) {
  FlyerWorld w(built_art());
  // Created falling, right next to the player.
  w.start({solid(0, kFloor, 3000, 100), place("TRex", 1500, 500), place("Onlooker", 1480, 500)});
  w.frames(1);
  Walker* t = &w.get("TRexAttack");
  const InstanceId id = t->id();
  const double y = t->y;
  EXPECT_LT(y, 510);
  w.first("Onlooker")->x = 1100;
  int frames = 0;
  for (; w.by_id(id)->type_name() == "TRexAttack" && frames < 200; ++frames) {
    ASSERT_EQ(w.by_id(id)->y, y) << "no gravity in the attack";
    w.frames(1);
  }
  Walker& rex = w.get("TRex");
  EXPECT_EQ(rex.grounded, 0);
  EXPECT_EQ(rex.shown(), rex.spritejump);
  w.frames(60);
  EXPECT_EQ(w.get("TRex").grounded, 1) << "it fell and landed once the attack was over";
  EXPECT_NEAR(w.get("TRex").y, kFloor, 1);
}

TEST(AttackForm, AShotThatReachesTheAttackIsLostWhenItTurnsBack) {
  FlyerWorld w;
  w.start(
      {solid(0, kFloor, 3000, 100), place("Yeti", 1500, kFloor), place("Onlooker", 1500, kFloor)});
  w.frames(1);
  Walker& attack = w.get("YetiAttack");
  const InstanceId id = attack.id();
  attack.hp = -3;
  w.first("Onlooker")->x = 1000;
  ASSERT_GT(frames_until(w, id, "Yeti"), 0);
  w.frames(5);
  ASSERT_NE(w.first("Yeti"), nullptr);
  EXPECT_EQ(w.get("Yeti").hp, 15);
  EXPECT_EQ(w.death_effect(), nullptr);
}

TEST(AttackForm, AKillSignalThatReachesTheAttackKillsIt) {
  FlyerWorld w(built_art());
  w.start(
      {solid(0, kFloor, 3000, 100), place("Yeti", 1500, kFloor), place("Onlooker", 1500, kFloor)});
  w.frames(1);
  w.get("YetiAttack").death = 1;
  w.first("Onlooker")->x = 1000;
  w.frames(1);
  EXPECT_EQ(w.first("YetiAttack"), nullptr);
  EXPECT_EQ(w.first("Yeti"), nullptr);
  ASSERT_NE(w.death_effect(), nullptr);
  EXPECT_EQ(w.death_effect()->spritedead, "yeti_dead");
}

class Stomp : public ::testing::TestWithParam<TriggerCase> {};

// Falling on one of them kills it as it kills every walker: 200 points
// once, and the walker is gone, whether it struck on the touch or not.
TEST_P(Stomp, FallingOnAWalkerThatStrikesBackKillsIt) {
  FlyerWorld w(built_art());
  w.start({solid(0, kFloor, 3000, 100), place("Player", 300, 560),
           place(GetParam().type, 305, kFloor)});
  const double score = game_state().score;
  bool died = false;
  for (int f = 0; f < 60; ++f) {
    w.frames(1);
    died = died || w.death_effect() != nullptr;
  }
  EXPECT_EQ(game_state().score, score + 200);
  EXPECT_TRUE(w.room().all(Kind::Enemy).empty()) << "neither walking nor striking";
  EXPECT_TRUE(died);
  ASSERT_NE(w.player(), nullptr);
  EXPECT_EQ(w.player()->damaged, 0) << "a stomp is no hit";
}

INSTANTIATE_TEST_SUITE_P(Walkers, Stomp, ::testing::ValuesIn(kStrikers), trigger_name);

TEST(AttackForm, TheGoalsKillOfAWalkingScorpionLeavesItsIdlePose) {
  FlyerWorld w;
  w.start({solid(0, kFloor, 3000, 100), place("Scorpion", 1500, kFloor),
           place("Onlooker", 1000, kFloor)});
  w.frames(3);
  w.get("Scorpion").death = 1;
  w.frames(1);
  ASSERT_NE(w.death_effect(), nullptr);
  EXPECT_EQ(w.death_effect()->spritedead, "scorpion_idle");
  EXPECT_GT(w.death_effect()->xscale, 0) << "unflipped";
}

}  // namespace
}  // namespace hopland::test
