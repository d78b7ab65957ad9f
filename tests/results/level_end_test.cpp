// The end of a level with the real player, goal, death and pause icon: once
// the goal is touched or the player has died, the level is over — pausing
// is off (by key and by the icon), so no restart or quit can count a level
// twice or cut its result in half, and a fall after the goal is no death.
#include <gtest/gtest.h>

#include "controls/controls_world.hpp"
#include "frontend/register_frontend_types.hpp"
#include "results/goal.hpp"
#include "results/register_results_types.hpp"

namespace hopland::test {
namespace {

constexpr double kCarried = 1000;  // the run's score from the world's earlier levels
constexpr double kEarned = 500;    // what this level added before its end
constexpr double kPitLeft = 300, kPitRight = 500;

void register_level_end(TypeRegistry& t) {
  register_results_types(t);
  register_frontend_types(t);
}

class LevelEnd : public ::testing::Test {
 protected:
  LevelEnd() : w(register_level_end) {
    w.game().set_room_file("Level2", fixture("controls/rooms/menu_room.tmj"));
  }

  void classic() {
    w.save(save_key::easy, 0);
    w.save(save_key::classic, 1);
    w.save(save_key::lives, 2);
    w.save(save_key::classic_level, 1);
    w.save(save_key::world_score(1), kCarried);
  }
  // Level1: the player on the ground by the goal, or in the air over a pit
  // (under the goal when there is one).
  void start(bool over_pit, bool with_goal) {
    std::vector<PlacedObject> objects;
    if (over_pit) {
      objects = {place("Solid", 0, kGroundTop, kPitLeft, 200),
                 place("Solid", kPitRight, kGroundTop, 5500, 200)};
    } else {
      objects = {place("Solid", 0, kGroundTop, 6000, 200)};
    }
    if (with_goal) objects.push_back(place("Goal", kStartX - 60, kGroundTop - 300));
    w.start(std::move(objects), 1280, 720, false);
    if (over_pit) w.p().y = kGroundTop - 100;
    w.frames(1);
    game_state().score += kEarned;
  }
  // Runs until the player's death; false when it never came.
  bool run_to_death() {
    for (int f = 0; f < 200; ++f) {
      if (w.count("PlayerDeath") == 1) return true;
      w.frames(1);
    }
    return false;
  }
  Instance* goal() { return w.first("Goal"); }

  ControlsWorld w;
};

enum class Press { PKey, IconTap };

struct PauseCase {
  const char* name;
  bool death;  // else the goal
  int after;   // frames after the touch or the death
  Press press;
};

class PauseAtTheEnd : public LevelEnd, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseAtTheEnd, OpensNoMenuAndTheRunHoldsTheLevelOnce) {
  const PauseCase& c = GetParam();
  classic();
  start(c.death, !c.death);  // the death: a fall into the pit
  if (c.death) {
    ASSERT_TRUE(run_to_death());
  } else {
    ASSERT_EQ(w.field(*goal(), "activated"), 1) << "touched in the first frame";
  }
  const double score = game_state().score;
  w.frames(c.after - 1);
  ASSERT_EQ(w.room().name(), "Level1");
  Instance* icon = w.first("Pause");
  ASSERT_NE(icon, nullptr) << "the icon is still fading";
  if (c.press == Press::PKey) {
    w.press_pause();
  } else {
    w.tap(w.field(*icon, "sx"), w.field(*icon, "sy"));
  }
  w.frames(2);
  EXPECT_EQ(w.count("PauseMenu"), 0);
  EXPECT_EQ(game_state().pausa, 0);
  // Where the menu's restart would be, were it open.
  if (Instance* restart = w.first("PauseRestartButton")) w.tap_object(*restart);

  w.frames(250);
  if (c.death) {
    EXPECT_EQ(w.count("LevelFailed"), 1);
    EXPECT_EQ(w.saved(save_key::world_score(1)), kCarried) << "a death carries nothing";
  } else {
    EXPECT_EQ(w.room().name(), "Level2") << "the run went on, not back";
    EXPECT_EQ(w.saved(save_key::world_score(1)), score);
    EXPECT_EQ(score, kCarried + kEarned);
    EXPECT_EQ(w.saved(save_key::classic_level), 2);
  }
  if (w.room().name() == "Level1") {
    EXPECT_EQ(w.count("FrameSkipGovernor"), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PauseAtTheEnd,
                         ::testing::Values(PauseCase{"Goal10Key", false, 10, Press::PKey},
                                           PauseCase{"Goal10Tap", false, 10, Press::IconTap},
                                           PauseCase{"Goal40Key", false, 40, Press::PKey},
                                           PauseCase{"Goal40Tap", false, 40, Press::IconTap},
                                           PauseCase{"Goal95Key", false, 95, Press::PKey},
                                           PauseCase{"Goal95Tap", false, 95, Press::IconTap},
                                           PauseCase{"Death10Key", true, 10, Press::PKey},
                                           PauseCase{"Death10Tap", true, 10, Press::IconTap},
                                           PauseCase{"Death70Key", true, 70, Press::PKey},
                                           PauseCase{"Death70Tap", true, 70, Press::IconTap}),
                         [](const auto& info) { return std::string(info.param.name); });

// Walks into the goal, pressing P in the frame of the touch or the one
// after it (which of the goal and the icon acts first in a frame is theirs
// to decide): no menu opens.
TEST_F(LevelEnd, PWithTheTouchOrJustAfterItOpensNoMenu) {
  // Runs `frames` frames walking right, P down in frame `press_at`; the
  // frame in which the goal was touched.
  const auto walk_in = [this](int frames, int press_at) {
    w.start(
        {place("Solid", 0, kGroundTop, 6000, 200), place("Goal", kStartX + 40, kGroundTop - 300)},
        1280, 720, false);
    w.key(Key::Right, true);
    int touched = -1;
    for (int frame = 0; frame < frames; ++frame) {
      if (frame == press_at) w.key(Key::P, true);
      w.frames(1);
      w.key(Key::P, false);
      if (touched < 0 && w.field(*goal(), "activated") == 1) touched = frame;
    }
    return touched;
  };
  classic();
  const int touch = walk_in(200, -1);
  ASSERT_GE(touch, 0) << "the player reaches the goal";
  for (const int shift : {0, 1}) {
    SCOPED_TRACE(shift);
    ASSERT_EQ(walk_in(touch + 4, touch + shift), touch);
    EXPECT_EQ(w.count("PauseMenu"), 0);
    EXPECT_EQ(game_state().pausa, 0);
  }
}

TEST_F(LevelEnd, AFallIntoAPitAfterTheGoalIsNoDeath) {
  for (const bool single_level : {true, false}) {
    SCOPED_TRACE(single_level ? "single level" : "classic");
    if (single_level) {
      w.save(save_key::easy, 1);
      w.save(save_key::lives, 2);
    } else {
      classic();
    }
    start(true, true);
    ASSERT_EQ(w.field(*goal(), "activated"), 1) << "touched in the jump";
    w.frames(Goal::kEndDelay + 60);
    EXPECT_EQ(w.count("PlayerDeath"), 0);
    EXPECT_EQ(w.count("LevelFailed"), 0);
    EXPECT_EQ(w.saved(save_key::lives), 2);
    if (single_level) {
      EXPECT_EQ(w.count("LevelComplete"), 1);
      EXPECT_EQ(w.count("MenuButton"), 1) << "one panel, one row of buttons";
    } else {
      EXPECT_EQ(w.room().name(), "Level2");
      EXPECT_EQ(w.saved(save_key::classic_level), 2);
    }
  }
}

}  // namespace
}  // namespace hopland::test
