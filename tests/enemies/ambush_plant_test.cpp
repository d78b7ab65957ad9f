// The plant's cycle: idle, biting whoever touches it, sinking out of sight
// every 180 quiet frames and coming back; one shot kills it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_state.hpp"
#include "enemies/plant.hpp"
#include "thrower_world.hpp"

namespace hopland::test {
namespace {

// The ground's top edge, and also the y at which the plant and the victim are placed, so both
// start standing on it.
constexpr double kFloor = 800;

// Frames run until the instance is of the type (-1: not within the limit).
int frames_until(ThrowerWorld& w, InstanceId id, const std::string& type, int limit = 400) {
  // The type is looked at after each frame, so the result counts the frame in which the change
  // happened. The instance is found by id, which it keeps through its changes of form.
  for (int i = 1; i <= limit; ++i) {
    w.frames(1);
    Instance* e = w.by_id(id);
    // A plant that is gone gives -1 just as a timeout does, so a caller's check for more than 0
    // covers both.
    if (!e) return -1;
    if (e->type_name() == type) return i;
  }
  return -1;
}

// The plant stands at x 1000. A victim at 1000 touches it, while one at 600 or 1300 leaves it
// alone.
std::vector<PlacedObject> plant_and(double victim_x) {
  return {solid(0, kFloor, 3000, 100), place("PlantIdle", 1000, kFloor),
          place("Victim", victim_x, kFloor)};
}

TEST(Plant, LeftAloneItRetreatsAfter180FramesAndReturns120FramesAfterItIsHidden) {
  ASSERT_TRUE(has_art("plant_hide"));
  ThrowerWorld w;
  w.start(plant_and(1300));
  const InstanceId id = w.get("PlantIdle").id();
  EXPECT_EQ(frames_until(w, id, "PlantHide"), 180);
  // The retreat plays through, then holds its hidden frame.
  int sinking = 0;
  // A frame speed of 0 marks the held, hidden frame. The bound of 200 ends the loop if the plant
  // never holds.
  while (w.by_id(id)->frame_speed != 0 && sinking < 200) {
    w.frames(1);
    ++sinking;
  }
  // Eight pictures at 0.2 a frame take 40 frames, give or take one.
  EXPECT_NEAR(sinking, 8 / 0.2, 1);
  EXPECT_EQ(w.by_id(id)->frame, 7);
  EXPECT_EQ(read_field(*w.by_id(id), "change").value_or(0), 1);
  // Counted from the moment the plant is hidden, since the loop above has already used up the
  // sinking.
  EXPECT_EQ(frames_until(w, id, "PlantAppear"), 120);
  ASSERT_GT(frames_until(w, id, "PlantIdle"), 0);
  // And the 180 frames start again.
  EXPECT_EQ(frames_until(w, id, "PlantHide"), 180);
}

TEST(Plant, ItFacesThePlayer) {
  ThrowerWorld w;
  w.start(plant_and(600));
  w.frames(1);
  EXPECT_LT(w.get("PlantIdle").xscale, 0);
  // The victim moves from the plant's left to its right, and one frame is enough for the plant to
  // turn.
  w.victim().x = 1400;
  w.frames(1);
  EXPECT_GT(w.get("PlantIdle").xscale, 0);
}

TEST(Plant, APlayerStandingAgainstItIsBittenEachTimeItsDamagedPeriodEnds) {
  ThrowerWorld w;
  w.start(plant_and(1000));
  const InstanceId id = w.get("PlantIdle").id();
  std::vector<int> hits;
  int bites = 0;
  std::string last = "PlantIdle";
  // With 100 hit points the victim outlasts all the hits of the 400 frames.
  double hp = w.victim().hp = 100;
  for (int f = 1; f <= 400; ++f) {
    w.frames(1);
    const std::string now = w.by_id(id)->type_name();
    ASSERT_NE(now, "PlantHide") << "every bite restarts the 180 frames";
    // Only the change into the bite counts, not each frame spent in it.
    if (now == "PlantAttack" && last != "PlantAttack") ++bites;
    last = now;
    if (w.victim().hp < hp) hits.push_back(f);
    hp = w.victim().hp;
  }
  EXPECT_GE(bites, 10) << "a new bite as soon as each one ends";
  ASSERT_GE(hits.size(), 5u);
  EXPECT_EQ(hits[0], 2) << "the idle plant turns into its bite, the bite hits";
  for (std::size_t i = 1; i < hits.size(); ++i) {
    EXPECT_GE(hits[i] - hits[i - 1], 60) << "the damaged period limits the hits";
    EXPECT_LE(hits[i] - hits[i - 1], 60 + 30) << "at the next bite after it";
  }
  EXPECT_EQ(w.victim().shoot, 0);
}

TEST(Plant, AnInvinciblePlayerBreaksTheBiteAndBounces) {
  ThrowerWorld w;
  w.start(plant_and(1000));
  w.victim().invincible = 1;
  w.sounds();
  w.frames(1);
  ASSERT_EQ(w.count("PlantAttack"), 1);
  // The first frame only turns the idle plant into its bite; the contact with the invincible
  // victim is settled in this one.
  w.frames(1);
  EXPECT_EQ(game_state().score, 200);
  EXPECT_EQ(w.victim().hp, 3);
  EXPECT_EQ(w.victim().vsp, -25.0 / 4);
  EXPECT_EQ(w.victim().thrown, 1);
  w.frames(1);
  EXPECT_EQ(w.count("PlantAttack") + w.count("PlantIdle"), 0);
  EXPECT_EQ(w.count("EnemyDeath"), 1);
  EXPECT_THAT(w.sounds(), ::testing::Not(::testing::Contains("sfx_damage")));
}

class PlantShot : public ::testing::TestWithParam<bool> {};

TEST_P(PlantShot, OneShotKillsAnIdleOrBitingPlantAndScores300) {
  const bool biting = GetParam();
  ThrowerWorld w;
  w.start(plant_and(biting ? 1000 : 1300));
  w.frames(1);
  Instance& plant = w.get(biting ? "PlantAttack" : "PlantIdle");
  // Far more than a single shot should need, so the kill can't come from hit points running out.
  write_field(plant, "hp", 50);  // whatever its hit points
  w.room().create("Fireball", 1000, kFloor - 40);
  // Zeroed just before the frame of the hit, so the 300 can come from nothing earlier.
  game_state().score = 0;
  w.frames(1);
  EXPECT_EQ(w.count("Fireball"), 0) << "the shot is stopped";
  EXPECT_EQ(game_state().score, 300) << "scored once, by the plant";
  w.frames(1);
  EXPECT_EQ(w.count("PlantIdle") + w.count("PlantAttack"), 0);
  ASSERT_EQ(w.count("EnemyDeath"), 1);
  EXPECT_EQ(w.get("EnemyDeath").sprite, built_art().id("plant_dead"));
}

INSTANTIATE_TEST_SUITE_P(Forms, PlantShot, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Biting" : "Idle"; });

TEST(Plant, AShotStopsAtAHidingPlantForNothingAndAtAReturningOneFor300) {
  ThrowerWorld w;
  w.start(plant_and(1300));
  const InstanceId id = w.get("PlantIdle").id();
  ASSERT_EQ(frames_until(w, id, "PlantHide"), 180);
  game_state().score = 0;
  w.room().create("Fireball", 1000, kFloor - 40);
  w.frames(1);
  EXPECT_EQ(w.count("Fireball"), 0);
  EXPECT_EQ(game_state().score, 0);
  // Reaching this form also shows that the shot did not kill the hiding plant.
  ASSERT_GT(frames_until(w, id, "PlantAppear"), 0);
  w.room().create("Fireball", 1000, kFloor - 40);
  w.frames(1);
  EXPECT_EQ(w.count("Fireball"), 0);
  // The score was not reset after the first shot, which gave 0, so all 300 come from this one.
  EXPECT_EQ(game_state().score, 300);
  EXPECT_GT(frames_until(w, id, "PlantIdle"), 0) << "it lives on";
}

TEST(Plant, ItIsNotAnEnemyForThePlayersContactOrTheGoal) {
  ThrowerWorld w;
  w.start(plant_and(1300));
  EXPECT_FALSE(w.get("PlantIdle").is(Kind::Enemy));
}

}  // namespace
}  // namespace hopland::test
