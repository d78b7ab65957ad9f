// The pause menu over a real level: pausing freezes the play field behind
// still copies and takes the frame-skip governor away, the four actions
// resume, restart, switch the controls for the next level and quit, and the
// icon fades out at the level's end.
#include "results/pause_menu.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "controls/controls_world.hpp"
#include "level/level_control.hpp"

namespace hopland::test {
namespace {

// The restart test compares a rebuilt room's walker with this by EXPECT_DOUBLE_EQ, so it must
// equal the walker's place in pause_level.tmj.
constexpr double kWalkerX = 900;

class PauseMenuTest : public ::testing::Test {
 protected:
  // MenuRoom is registered before the level starts because quitting leads to that room by name.
  // The three frames put the level in play, with one frame-skip governor running, before a test
  // pauses it.
  void SetUp() override {
    w.game().set_room_file("MenuRoom", fixture("controls/rooms/menu_room.tmj"));
    w.start_file("Level1", "controls/rooms/pause_level.tmj");
    w.frames(3);
  }
  // Pauses and lets the panel settle.
  PauseMenu& pause(int settle = 60) {
    // The menu opens in a frame after the press, so settle must be at least 1. The reference holds
    // only while the menu is in the room: once it has flown off, or the room has changed, it must
    // not be read.
    w.press_pause();
    w.frames(settle);
    auto* m = dynamic_cast<PauseMenu*>(w.first("PauseMenu"));
    // A throw, since gtest's ASSERT macros return without a value and cannot be used in a function
    // that returns a reference.
    if (!m) throw std::runtime_error("no pause menu");
    return *m;
  }
  void tap(const std::string& button) {
    Instance* b = w.first(button);
    if (!b) throw std::runtime_error("no " + button);
    w.tap_object(*b);
  }
  // Looked up anew at each call, and found even while suspended. After a restart it therefore
  // gives the new room's walker, where a stored reference would point into the old room.
  Instance& walker() { return *w.first("Walker"); }
  // Reads the whole save as text, so that two calls show whether anything was written between
  // them. A file that cannot be opened reads as an empty string.
  std::string save_file() {
    std::ifstream in(w.t().save_dir() / "gamedata.ini");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  ControlsWorld w;
};

TEST_F(PauseMenuTest, PKeyRemovesTheGovernorAtOnceAndOpensTheMenuNextFrame) {
  ASSERT_EQ(w.count("FrameSkipGovernor"), 1);
  // The pause takes two steps: the frame of the key press removes the governor and leaves pausa at
  // 0, and the next one creates the menu and sets pausa to 1. Frames are run singly to see the
  // state in between.
  w.key(Key::P, true);
  w.frames(1);
  EXPECT_EQ(w.count("FrameSkipGovernor"), 0) << "removed in the frame P went down";
  EXPECT_EQ(w.count("PauseMenu"), 0);
  EXPECT_EQ(game_state().pausa, 0);
  EXPECT_TRUE(w.game().drawing_enabled()) << "drawing switched back on as the governor went";
  w.frames(1);
  EXPECT_EQ(w.count("PauseMenu"), 1);
  EXPECT_EQ(game_state().pausa, 1);
}

TEST_F(PauseMenuTest, PausingFreezesThePlayFieldBehindStillCopies) {
  w.press_pause();
  // Read before the frame that brings the menu, so a step taken by the walker ahead of the copying
  // would show as a difference from the copy.
  const double stood = walker().x;
  w.frames(1);
  ASSERT_EQ(w.count("PauseMenu"), 1);
  // The walker and the coin keep their pictures; the ground boxes draw nothing.
  ASSERT_EQ(w.count("Dummy"), 2);
  // Relies on the walker's copy coming before the coin's among the Dummy objects.
  Instance& copy = test::existing(w.first("Dummy"));
  EXPECT_DOUBLE_EQ(copy.x, stood) << "where it stood as the pause began";
  EXPECT_EQ(copy.sprite, walker().sprite);
  EXPECT_EQ(w.count("Mute"), 0) << "the sound toggle comes a frame later";

  w.frames(1);
  EXPECT_FALSE(walker().active()) << "suspended";
  EXPECT_FALSE(w.first("Pause")->active()) << "the icon is suspended too";
  EXPECT_FALSE(w.first("Coin")->active());
  // The copies must stay active to be seen in place of the suspended objects. The player stays
  // active too, so its standing still has to be checked separately below.
  for (const char* on : {"Dummy", "Player", "LevelControl", "ButtonLeft", "ButtonShoot",
                         "PauseResumeButton", "PauseMenuButton"})
    EXPECT_TRUE(w.first(on)->active()) << on;
  EXPECT_EQ(w.count("Mute"), 1);

  const double x = walker().x, px = w.p().x;
  w.key(Key::Right, true);
  w.frames(30);
  EXPECT_DOUBLE_EQ(walker().x, x);
  EXPECT_DOUBLE_EQ(w.p().x, px) << "the player stands still while paused";
}

TEST_F(PauseMenuTest, InvisibleObjectsLeaveNoCopy) {
  // Has to be set before the pause, since the copies are made as the menu opens. Of the two copies
  // otherwise made, the coin's is then the only one left.
  walker().visible = false;
  w.press_pause();
  w.frames(2);
  ASSERT_EQ(w.count("Dummy"), 1);
  EXPECT_EQ(w.first("Dummy")->x, w.first("Coin")->x);
}

TEST_F(PauseMenuTest, PKeyWhilePausedDoesNothing) {
  pause();
  // An odd number of presses catches a key that toggles: pausa would go 1, 0, 1, 0 and end
  // resumed. A key that opened a second menu would show in the count.
  for (int i = 0; i < 3; ++i) {
    w.press_pause();
    w.frames(5);
  }
  EXPECT_EQ(w.count("PauseMenu"), 1);
  EXPECT_EQ(game_state().pausa, 1);
}

TEST_F(PauseMenuTest, PanelDropsFromAboveIntoTheTopOfTheView) {
  w.press_pause();
  w.frames(1);
  auto* m = dynamic_cast<PauseMenu*>(w.first("PauseMenu"));
  ASSERT_NE(m, nullptr);
  const View& v = w.room().view;
  // The menu's x is the panel's left edge, centred in a view 1280 wide. Its y starts less than one
  // view height above the view and comes to rest exactly on the view's top.
  EXPECT_DOUBLE_EQ(m->x, v.x + (1280 - PauseMenu::kPanelWidth) / 2);
  EXPECT_LT(m->y, v.y);
  EXPECT_GT(m->y, v.y - v.h);
  w.frames(120);
  EXPECT_DOUBLE_EQ(m->y, v.y);
  EXPECT_DOUBLE_EQ(m->alpha2, 0.75);
  // The resume button fills its zone of the panel.
  const Box b = w.first("PauseResumeButton")->box();
  // Offsets from the panel's corner at full scale: the button spans 217 to 315 below the panel's
  // top, 98 high. A smaller view scales these sizes.
  EXPECT_DOUBLE_EQ(b.left, m->x + 31);
  EXPECT_DOUBLE_EQ(b.top, m->y + 217);
  EXPECT_DOUBLE_EQ(b.bottom, m->y + 315);
}

TEST_F(PauseMenuTest, ResumeThawsTheLevelAndBringsBackAGovernor) {
  PauseMenu& m = pause();
  // The result is dropped on purpose: sounds from before the tap must not satisfy the check for
  // the coin sound below.
  w.sounds();
  tap("PauseResumeButton");
  EXPECT_EQ(game_state().pausa, 0);
  EXPECT_EQ(m.ac, 0);
  EXPECT_EQ(m.activate, 1);
  EXPECT_EQ(w.count("Dummy"), 0);
  EXPECT_EQ(w.count("FrameSkipGovernor"), 1);
  const auto sounds = w.sounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sfx_coin"), sounds.end());
  const double x = walker().x;
  w.frames(10);
  EXPECT_GT(walker().x, x) << "the walker walks again";
  EXPECT_TRUE(w.first("Pause")->active());
  EXPECT_LT(m.alpha2, 0.75) << "the darkening fades";
  // The menu outlives the resume, which is why its fields could still be read above; only after
  // these frames is it gone.
  w.frames(120);
  EXPECT_EQ(w.count("PauseMenu"), 0) << "flew off";
  EXPECT_EQ(w.count("PauseResumeButton"), 0);
  EXPECT_EQ(w.count("Mute"), 0) << "the sound toggle flew off with it";
  // And the game pauses again.
  w.press_pause();
  w.frames(1);
  EXPECT_EQ(w.count("PauseMenu"), 1);
}

// A small view shows a small panel; it still flies off whole, taking its
// buttons and the sound toggle with it, before the player's activity window
// could leave any of them behind.
TEST(PauseSmallView, PanelFliesOffWithItsButtonsAndToggle) {
  ControlsWorld w;
  w.start({}, 640, 360);
  w.frames(2);
  w.press_pause();
  w.frames(60);
  auto* m = dynamic_cast<PauseMenu*>(w.first("PauseMenu"));
  ASSERT_NE(m, nullptr);
  // The view is half of 1280 by 720 each way, so the scale is 0.5 and the resume button, 362 wide
  // at full size, measures 181.
  EXPECT_DOUBLE_EQ(m->scale(), 0.5);
  EXPECT_DOUBLE_EQ(w.first("PauseResumeButton")->box().width(), 362 * 0.5);
  w.tap_object(test::existing(w.first("PauseResumeButton")));
  ASSERT_EQ(game_state().pausa, 0);
  w.frames(150);
  for (const char* gone : {"PauseMenu", "PauseResumeButton", "PauseMenuButton", "Mute"})
    EXPECT_EQ(w.count(gone), 0) << gone;
}

TEST_F(PauseMenuTest, ResumeByKeyboard) {
  pause();
  // The first Enter only shows the highlight, on the resume button.
  for (int i = 0; i < 2; ++i) {
    // Each Enter is held for one frame and released for one, so the second counts as a new press.
    // The first shows the highlight and the second presses the highlighted button.
    w.key(Key::Enter, true);
    w.frames(1);
    w.key(Key::Enter, false);
    w.frames(1);
  }
  EXPECT_EQ(game_state().pausa, 0);
}

TEST_F(PauseMenuTest, RestartSpendsALifeAndRebuildsTheLevel) {
  pause();
  // With no lives left a restart leads to the menu room instead, so the test needs this to hold
  // first.
  ASSERT_EQ(game_state().lives, 2);
  const std::string before = save_file();
  walker().x = 5000;  // marks this room's walker
  w.sounds();
  Instance& b = test::existing(w.first("PauseRestartButton"));
  const Box box = b.box();
  const View& v = w.room().view;
  // Pointer positions count from the view's corner, hence the subtraction. They are worked out
  // once, before the touch, because the button goes with the old room and must not be asked for
  // its box again.
  const double tx = (box.left + box.right) / 2 - v.x, ty = (box.top + box.bottom) / 2 - v.y;
  w.touch(1, tx, ty);
  w.frames(1);
  w.lift(1, tx, ty);
  w.frames(1);
  const auto sounds = w.sounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sfx_death"), sounds.end());
  EXPECT_EQ(w.room().name(), "Level1");
  EXPECT_EQ(w.count("PauseMenu"), 0);
  EXPECT_DOUBLE_EQ(walker().x, kWalkerX) << "a fresh room";
  EXPECT_EQ(game_state().pausa, 0);
  EXPECT_EQ(save_file(), before) << "nothing written";
}

TEST(PauseRestart, WithoutLivesGoesToTheMenu) {
  ControlsWorld w;
  w.game().set_room_file("MenuRoom", fixture("controls/rooms/menu_room.tmj"));
  // Saved before the start so that the level begins with no lives; the ASSERT below confirms that
  // the value was taken over.
  w.save(save_key::lives, 0);
  w.start();
  w.press_pause();
  w.frames(60);
  ASSERT_EQ(game_state().lives, 0);
  w.tap_object(test::existing(w.first("PauseRestartButton")));
  EXPECT_EQ(w.room().name(), "MenuRoom");
}

TEST_F(PauseMenuTest, MenuLeavesAtOnceWritingNothing) {
  pause();
  const std::string before = save_file();
  w.sounds();
  tap("PauseMenuButton");
  EXPECT_EQ(w.room().name(), "MenuRoom");
  EXPECT_EQ(w.count("Transition"), 0) << "no fade on the way out";
  const auto sounds = w.sounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sfx_death"), sounds.end());
  EXPECT_EQ(save_file(), before);
}

TEST_F(PauseMenuTest, ControlsToggleSaysWhenItTakesEffect) {
  PauseMenu& m = pause();
  const std::string later = "\r\nRESTART THE LEVEL TO CHANGE THEM";
  struct Step {
    double controls;
    std::string text;
  };
  // The order matters, as each tap flips the saved setting: the first stores 1 and the second puts
  // it back to 0. The second message also has to start again at full strength.
  for (const Step& s : {Step{1, "CLASSIC CONTROLS" + later}, Step{0, "NEW CONTROLS" + later}}) {
    w.sounds();
    tap("PauseControlsButton");
    EXPECT_EQ(w.saved(save_key::controls), s.controls);
    EXPECT_EQ(m.text, s.text);
    EXPECT_NEAR(m.message_alpha, 2 - 0.02, 1e-9) << "faded once, in the frame it was shown";
    const auto sounds = w.sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sfx_coin"), sounds.end());
    EXPECT_EQ(w.count("ButtonLeft"), 1) << "this level keeps its controls";
    EXPECT_EQ(w.count("ControllerPad"), 0);
  }
  // Fully shown for 50 frames, gone after 100.
  w.frames(47);
  // The value starts at 2 and loses 0.02 a frame. The tap left 1.98, and 47 frames bring it to
  // 1.04, still fully shown; 52 more take off the remaining 1.04, which makes 100 frames in all.
  EXPECT_GE(m.message_alpha, 1);
  w.frames(52);
  EXPECT_NEAR(m.message_alpha, 0, 1e-9);
  EXPECT_EQ(game_state().pausa, 1) << "still paused";
}

TEST_F(PauseMenuTest, MessageIsDrawnWithLineBreaks) {
  pause();
  tap("PauseControlsButton");
  bool found = false;
  // The menu keeps its text with a CR LF pair, but the draw command must carry a # as the line
  // break.
  for (const DrawCmd& c : w.game().frame().screen)
    if (const auto* t = std::get_if<DrawTextCmd>(&c))
      found = found || t->text == "CLASSIC CONTROLS#RESTART THE LEVEL TO CHANGE THEM";
  EXPECT_TRUE(found);
}

TEST_F(PauseMenuTest, IconFadesAtTheLevelEndAndGoes) {
  Instance& icon = test::existing(w.first("Pause"));
  icon.notify(kDisappear);
  w.frames(50);
  EXPECT_NEAR(icon.alpha, 0.5, 1e-9);
  // The icon loses 0.01 a frame, so after 99 frames it is barely visible yet still in the room;
  // the hundredth removes it.
  w.frames(49);
  EXPECT_EQ(w.count("Pause"), 1);
  w.frames(1);
  EXPECT_EQ(w.count("Pause"), 0) << "gone after 100 frames";
  w.press_pause();
  w.frames(2);
  EXPECT_EQ(w.count("PauseMenu"), 0) << "no icon, no pause";
}

// The controls message shows for two seconds over the panel: it must stay
// inside it and leave every button free to be read and pressed.
TEST(PauseMenuLayout, TheControlsMessageCoversNoButtonAndStaysOnThePanel) {
  using M = PauseMenu;
  // All in the panel's own unscaled coordinates, the same ones the zones use, so the result holds
  // for every view size.
  const double left = M::kMessageX - M::kMessageHalfWidth,
               right = M::kMessageX + M::kMessageHalfWidth;
  const double top = M::kMessageY - M::kMessageHalfHeight,
               bottom = M::kMessageY + M::kMessageHalfHeight;
  EXPECT_GE(left, 0);
  EXPECT_LE(right, M::kPanelWidth);
  EXPECT_GE(top, 0);
  EXPECT_LE(bottom, M::kPanelHeight);
  for (const M::Zone& z : {M::kResumeZone, M::kRestartZone, M::kControlsZone, M::kMenuZone}) {
    // Two boxes are apart when one ends before the other begins on either axis. Touching edges
    // count as apart: a message starting at 315 would clear a zone ending at 315.
    const bool apart = bottom <= z.top || top >= z.bottom || right <= z.left || left >= z.right;
    EXPECT_TRUE(apart) << "the message crosses the zone at " << z.top;
  }
}

}  // namespace
}  // namespace hopland::test

namespace hopland::test {
namespace {

TEST_F(PauseMenuTest, ThePanelShowsTheLevelsFiguresAndTheSoundToggleStandsBesideIt) {
  // Together with the three frames of SetUp this makes 60. The 60 frames that pause() then runs
  // would bring the time to about two seconds if they counted, far outside the tolerance below.
  w.frames(57);  // one second of play before the pause
  PauseMenu& m = pause();
  const auto* control = w.room().first_of<LevelControl>();
  ASSERT_NE(control, nullptr);
  LevelFigures f = control->figures();
  EXPECT_EQ(f.coins_total, 5) << "the fixture's one coin";
  EXPECT_EQ(f.coins_taken, 0);
  EXPECT_NEAR(f.seconds, 1.0, 2.0 / w.room().speed) << "the paused frames do not count";
  // Taking the coin out of the room is enough for its 5 to count as taken, with no touch by the
  // player. The figures are a snapshot, so they are fetched again.
  w.first("Coin")->remove();
  f = control->figures();
  EXPECT_EQ(f.coins_taken, 5);

  Instance& mute = test::existing(w.first("Mute"));
  EXPECT_LT(mute.box().right, m.x) << "left of the panel";
}

}  // namespace
}  // namespace hopland::test
