// The player's activity window in a real level: what covers the whole
// screen is never switched off, and what falls out of the room still goes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/save_keys.hpp"
#include "core/transition.hpp"
#include "level/level_world.hpp"

namespace hopland::test {
namespace {

// Level1's last checkpoint, 6300 units from the fades and the backdrop at
// the room's left edge.
constexpr double kFarCheckpointX = 6432, kCheckpointY = 768;

void revive_far_in_level1(LevelWorld& w) {
  w.save(save_key::revive, 1);
  w.save(save_key::deathxpos, kFarCheckpointX + 300);
  w.save(save_key::deathypos, kCheckpointY);
  ASSERT_TRUE(w.game().start_room("Level1"));
}

// Every instance of the type, switched on or off.
std::vector<Instance*> every(LevelWorld& w, std::string_view type) {
  std::vector<Instance*> out;
  for (Instance* i : w.room().everything())
    if (i->type_name() == type) out.push_back(i);
  return out;
}

TEST(ActivityWindow, TheFadeInPlaysOutAfterARevivalFarFromTheRoomsStart) {
  LevelWorld w;
  revive_far_in_level1(w);
  ASSERT_NEAR(w.player()->x, kFarCheckpointX, 64);
  int frames = 0;
  for (; frames < 60 && !every(w, "FadeIn").empty(); ++frames) {
    w.frames(1);
    for (Instance* fade : every(w, "FadeIn")) ASSERT_TRUE(fade->active()) << "frame " << frames;
  }
  EXPECT_LE(frames, 25) << "both fades are gone after 20 frames at 0.05";
  w.frames(30);
  for (const char* type : {"ScrollingBackdrop", "ShaderBegin", "ShaderEnd"}) {
    ASSERT_EQ(every(w, type).size(), 1u) << type;
    EXPECT_TRUE(every(w, type).front()->active()) << type;
  }
}

TEST(ActivityWindow, ARoomChangeStartedFarFromItsPlaceStillHappens) {
  LevelWorld w;
  revive_far_in_level1(w);
  w.frames(30);
  auto& t = w.room().create<Transition>(0, 0);
  t.rm = "MenuRoom";
  w.frames(30);
  EXPECT_EQ(w.room().name(), "MenuRoom");
}

// The pet walks slower than the player runs; left behind the stretch of
// the level that is kept alive, it still comes after the player.
TEST(ActivityWindow, APetLeftFarBehindStillFollows) {
  LevelWorld w;
  RoomLayout l = layout(
      12000, 1200, {ground(1000, 0, 12000), place("Player", 5000, 1000), place("Pet", 300, 1000)});
  l.name = "Tutorial1";
  l.view.y = 480;
  l.view.w = 1280;
  l.view.h = 720;
  l.view.follow = "Player";
  ASSERT_TRUE(w.game().start_layout(l));
  Instance& pet = test::existing(w.first("Pet"));
  w.frames(120);
  EXPECT_GT(pet.x, 300 + 60 * 4) << "it walked after the player";
}

// What falls out of the room removes itself some way below it; the window
// keeps it switched on until then.
class FallsOut : public ::testing::TestWithParam<const char*> {};

TEST_P(FallsOut, IsRemovedBelowTheRoom) {
  LevelWorld w;
  w.start({ground(1000, 0, 600), place("Player", 300, 1000)}, "Tutorial1", 4000, 1200);
  w.frames(1);
  Instance& thing = w.room().create(GetParam(), 800, 1100);
  thing.speed_y = 10;
  thing.gravity = 0.5;
  const InstanceId id = thing.id();
  for (int f = 0; f < 300 && w.room().find(id); ++f) w.frames(1);
  EXPECT_EQ(w.room().find(id), nullptr) << GetParam() << " still there";
}

INSTANTIATE_TEST_SUITE_P(Falling, FallsOut,
                         ::testing::Values("BrokenBlock", "BrokenBlock2", "EnemyDeath", "Star",
                                           "FallingBrick", "Spike"));

}  // namespace
}  // namespace hopland::test
