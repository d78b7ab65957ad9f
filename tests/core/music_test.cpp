/*
 * Checks which music track belongs to each room, when a room change keeps or replaces the playing
 * track, and how the mute toggles sound, save and move. The track table is tested by room name
 * alone; the other tests run frames in a test game and look at its audio, room and save. Reading
 * the started tracks also empties that list, so each expectation covers only what began since the
 * previous read, and a test must drain it before the step it wants to observe.
 */
#include "core/music.hpp"

#include <gtest/gtest.h>

#include "core/frame_skip_governor.hpp"
#include "core/mute.hpp"
#include "core/mute_settings.hpp"
#include "core/save_keys.hpp"
#include "shell_test_support.hpp"
#include "support/scratch_dir.hpp"

namespace hopland {
namespace {

using Tracks = std::vector<std::string>;

struct TrackRow {
  const char* room;
  const char* track;
};

class LevelTrack : public ::testing::TestWithParam<TrackRow> {};

TEST_P(LevelTrack, IsTheWorldsTrack) { EXPECT_EQ(level_track(GetParam().room), GetParam().track); }

// The rows sit on both sides of a world's edge: Level5 is still world 1 and Level6 is world 2,
// Level15 is world 3 and Level16 is world 4. A room that is neither a level nor a tutorial, such
// as TestRoom, gets world 1's track.
INSTANTIATE_TEST_SUITE_P(
    Music, LevelTrack,
    ::testing::Values(TrackRow{"Tutorial1", "world1"}, TrackRow{"Tutorial5", "world1"},
                      TrackRow{"Level5", "world1"}, TrackRow{"Level6", "world2"},
                      TrackRow{"Level15", "world3"}, TrackRow{"Level16", "world4"},
                      TrackRow{"Level25", "world5"}, TrackRow{"Level30", "world6"},
                      TrackRow{"TestRoom", "world1"}));

class MusicFlow : public ::testing::Test {
 protected:
  test::ShellGame g;
  void SetUp() override {
    // One layout serves all these rooms, so a different track can only come from the room's name.
    g.rooms_from("level_music.tmj", {"Tutorial3", "Level2", "Level3", "Level5", "Level6"});
    g.rooms_from("menu_music.tmj", {"MenuRoom", "LevelSelectRoom", "World2MenuRoom"});
  }
};

TEST_F(MusicFlow, KeepsPlayingAcrossRoomsOfTheSameWorld) {
  ASSERT_TRUE(g.game().start_room("Level2"));
  EXPECT_EQ(g.audio().take_started(), Tracks{"world1"});
  g.go("Level3");
  g.go("Tutorial3");  // the tutorials play world 1's track too
  EXPECT_EQ(g.audio().take_started(), Tracks{});
  EXPECT_TRUE(g.audio().is_playing("world1"));
}

TEST_F(MusicFlow, SwitchesToTheMenuLoopAndOnToTheNextWorld) {
  ASSERT_TRUE(g.game().start_room("Level5"));
  g.audio().play("sfx_coin", false);
  // Drops world1 and the coin sound from the list, so that the next read shows only what the menu
  // room starts.
  g.audio().take_started();
  g.go("World2MenuRoom");
  EXPECT_EQ(g.audio().take_started(), Tracks{"menu_loop"});
  EXPECT_FALSE(g.audio().is_playing("world1"));
  EXPECT_FALSE(g.audio().is_playing("sfx_coin"));  // starting a track stops every sound
  g.go("LevelSelectRoom");
  EXPECT_EQ(g.audio().take_started(), Tracks{});
  g.go("Level6");
  EXPECT_EQ(g.audio().take_started(), Tracks{"world2"});
  EXPECT_FALSE(g.audio().is_playing("menu_loop"));
}

TEST_F(MusicFlow, LevelMusicSetsUpTheRoomsControllers) {
  ASSERT_TRUE(g.game().start_room("Level2"));
  EXPECT_EQ(g.room().count(Kind::FrameSkipGovernor), 1);
  EXPECT_EQ(g.room().all_of_type(g.game().types().find("FadeIn").value()).size(), 1u);
  // LevelControl belongs to another subsystem, not registered in this game
  EXPECT_EQ(g.room().count(Kind::LevelControl), 0);
}

class MuteTest : public ::testing::Test {
 protected:
  std::filesystem::path dir = test::fresh_temp_dir("hopland-mute-");
  void SetUp() override { std::filesystem::create_directories(dir); }
  // The games are locals of the test body and are gone by the time this runs, so none still uses
  // the directory.
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Press and release each get a frame of their own, so the game sees them one after the other.
  static void tap(test::ShellGame& g, double x, double y) {
    g.input().pointer_event(1, x, y, true, false);
    g.frames(1);
    g.input().pointer_event(1, x, y, false, true);
    g.frames(1);
  }
};

TEST_F(MuteTest, ToggleSilencesFromTheNextFrameAndTheChoiceSurvivesARestart) {
  {
    // The enclosing block destroys this game before the second one is built on the same directory.
    test::ShellGame g(test::shell_setup(dir));
    g.start(test::named_layout(
        "SettingsRoom", 640, 360,
        {test::place("MenuMusic", 0, 0), test::place("MuteSettings", 100, 100)}));
    auto* toggle = g.room().first_of<MuteSettings>();
    ASSERT_NE(toggle, nullptr);
    g.frames(1);
    EXPECT_EQ(toggle->frame, MuteToggle::kSoundFrame);
    EXPECT_DOUBLE_EQ(g.audio().master_volume(), 1);
    tap(g, 100, 100);
    EXPECT_DOUBLE_EQ(toggle->mute, 1);
    EXPECT_EQ(toggle->frame, MuteToggle::kMutedFrame);
    EXPECT_DOUBLE_EQ(g.audio().master_volume(), 0);
  }
  // a new launch on the same save
  test::ShellGame g(test::shell_setup(dir));
  g.rooms_from("level_music.tmj", {"Level1"});
  ASSERT_TRUE(g.game().start_room("Level1"));
  // Silent before the test has created a toggle here: the level applies the saved choice by
  // itself.
  EXPECT_DOUBLE_EQ(g.audio().master_volume(), 0);
  g.room().create<MuteSettings>(50, 50);
  tap(g, 50, 50);
  EXPECT_DOUBLE_EQ(g.audio().master_volume(), 1);
  SaveStore::Opening o(g.save());
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(o.read_number(save_key::mute, -1), 0);
}

// The pause menu's toggle drops in from above, rests beside the panel and
// flies off once play resumes.
TEST(PauseMute, SlidesInWhilePausedAndLeavesWhenPlayResumes) {
  test::ShellGame g;
  g.start(test::named_layout("Level1", 2000, 1000));
  g.room().view.x = 400;
  g.room().view.y = 300;
  game_state().pausa = 1;
  Mute& m = g.room().create<Mute>(0, 0);
  // The toggle places itself by the view, not by the 0, 0 it was created with: x is 400 + 100, and
  // y starts 360 above the view's top, at -60. It comes to rest at 300 + 100 = 400.
  EXPECT_DOUBLE_EQ(m.x, 500);
  EXPECT_DOUBLE_EQ(m.y, 300 - 360);
  g.frames(120);
  EXPECT_DOUBLE_EQ(m.y, 400);
  game_state().pausa = 0;
  int n = 0;
  // Asks the room for the toggle instead of using m, which must not be touched once the instance
  // is gone. The limit of 200 makes a toggle that never leaves a failure and not a hang.
  while (g.room().first_of<Mute>() && n < 200) {
    g.frames(1);
    ++n;
  }
  EXPECT_LT(n, 200);
  // More than 10 frames shows that it flies off and does not vanish at once.
  EXPECT_GT(n, 10);
}

}  // namespace
}  // namespace hopland
