/*
 * Checks how keyboard and gamepad input turns into player controls, and then that a pad really
 * moves a player. The table cases feed a bare Input and read it once with read_player_controls,
 * with no room or frames involved. Whether a button counts as just pressed, held or just released
 * depends on where end_frame falls among the events. The last test sends pad input through a
 * running world and reads the speeds that result.
 */
#include <gtest/gtest.h>

#include <functional>

#include "player/player_controls.hpp"
#include "player_world.hpp"

namespace hopland::test {
namespace {

struct ControlsCase {
  // Also becomes the test's name, once the characters that are not letters or digits have been
  // replaced.
  const char* name;
  std::function<void(Input&)> feed;
  PlayerControls want;
};

// All six flags have the same type, so a swapped pair would still compile. The order is that of
// PlayerControls, with right before left: controls(0, 1, 1, 0, 1, 0) means left, jump and shoot.
PlayerControls controls(bool right, bool left, bool jump, bool jump_end, bool shoot, bool run) {
  return PlayerControls{right, left, jump, jump_end, shoot, run};
}

class Controls : public ::testing::TestWithParam<ControlsCase> {};

TEST_P(Controls, KeysAndTheFirstPadFillTheControls) {
  // A new Input for each case, so no key or pad state carries over from the case before.
  Input in;
  GetParam().feed(in);
  const PlayerControls got = read_player_controls(in);
  const PlayerControls& want = GetParam().want;
  EXPECT_EQ(got.right, want.right);
  EXPECT_EQ(got.left, want.left);
  EXPECT_EQ(got.jump, want.jump);
  EXPECT_EQ(got.jump_end, want.jump_end);
  EXPECT_EQ(got.shoot, want.shoot);
  EXPECT_EQ(got.run, want.run);
}

INSTANTIATE_TEST_SUITE_P(Cases, Controls,
                         ::testing::Values(ControlsCase{"nothing", [](Input&) {},
                                                        controls(0, 0, 0, 0, 0, 0)},
                                           ControlsCase{
                                               "space pressed",
                                               [](Input& i) { i.key_event(Key::Space, true); },
                                               controls(0, 0, 1, 0, 0, 0)},
                                           ControlsCase{"space released",
                                                        [](Input& i) {
                                                          i.key_event(Key::Space, true);
                                                          // Closes the frame of the press. Without it the
                                                          // press would still count as new when the controls
                                                          // are read, and jump would be set as well as
                                                          // jump_end.
                                                          i.end_frame();
                                                          i.key_event(Key::Space, false);
                                                        },
                                                        controls(0, 0, 0, 1, 0, 0)},
                                           ControlsCase{"z pressed throws and runs",
                                                        [](Input& i) { i.key_event(Key::Z, true); },
                                                        controls(0, 0, 0, 0, 1, 1)},
                                           ControlsCase{"z held only runs",
                                                        [](Input& i) {
                                                          i.key_event(Key::Z, true);
                                                          // From here on Z is held and no longer newly
                                                          // pressed, which drops shoot and keeps run.
                                                          i.end_frame();
                                                        },
                                                        controls(0, 0, 0, 0, 0, 1)},
                                           ControlsCase{"pad d-pad and face buttons",
                                                        [](Input& i) {
                                                          i.pad_connect(0, true);
                                                          i.pad_button(0, kPadLeft, true);
                                                          i.pad_button(0, kPadA, true);
                                                          // X on the pad throws but leaves run unset, unlike
                                                          // the Z key, which sets both.
                                                          i.pad_button(0, kPadX, true);
                                                        },
                                                        controls(0, 1, 1, 0, 1, 0)},
                                           ControlsCase{"pad throw held does not run",
                                                        [](Input& i) {
                                                          i.pad_connect(0, true);
                                                          i.pad_button(0, kPadX, true);
                                                          i.end_frame();
                                                        },
                                                        controls(0, 0, 0, 0, 0, 0)},
                                           ControlsCase{"pad jump released ends the jump",
                                                        [](Input& i) {
                                                          // Slot 1 is the first connected pad here, as slot 0
                                                          // is empty.
                                                          i.pad_connect(1, true);
                                                          i.pad_button(1, kPadA, true);
                                                          i.end_frame();
                                                          i.pad_button(1, kPadA, false);
                                                        },
                                                        controls(0, 0, 0, 1, 0, 0)},
                                           ControlsCase{"stick inside the dead zone",
                                                        [](Input& i) {
                                                          i.pad_connect(0, true);
                                                          i.pad_axis(0, 0.29);
                                                        },
                                                        controls(0, 0, 0, 0, 0, 0)},
                                           ControlsCase{"stick at the dead zone right",
                                                        [](Input& i) {
                                                          i.pad_connect(0, true);
                                                          // The edge of the dead zone belongs to the active
                                                          // side: 0.3 already steers, while 0.29 in the case
                                                          // before does not. The left side mirrors this with
                                                          // -0.3.
                                                          i.pad_axis(0, 0.3);
                                                        },
                                                        controls(1, 0, 0, 0, 0, 0)},
                                           ControlsCase{"stick at the dead zone left",
                                                        [](Input& i) {
                                                          i.pad_connect(0, true);
                                                          i.pad_axis(0, -0.3);
                                                        },
                                                        controls(0, 1, 0, 0, 0, 0)},
                                           ControlsCase{"a disconnected pad counts for nothing",
                                                        [](Input& i) {
                                                          i.pad_connect(0, true);
                                                          i.pad_axis(0, 1);
                                                          // The stick was last seen fully to the right, and
                                                          // that value must not outlive the connection.
                                                          i.pad_connect(0, false);
                                                        },
                                                        controls(0, 0, 0, 0, 0, 0)},
                                           // the first connected pad is the one read; later ones
                                           // are ignored
                                           ControlsCase{"only the first connected pad",
                                                        [](Input& i) {
                                                          i.pad_connect(1, true);
                                                          i.pad_connect(3, true);
                                                          i.pad_axis(3, 1);
                                                          // Stick and button of slot 3 are both in use, but
                                                          // slot 1 is the pad that is read and it is idle, so
                                                          // all flags stay unset.
                                                          i.pad_button(3, kPadA, true);
                                                        },
                                                        controls(0, 0, 0, 0, 0, 0)},
                                           // the pad adds to the keyboard: left key and right stick
                                           // are both held
                                           ControlsCase{"pad fills what the keyboard left unset",
                                                        [](Input& i) {
                                                          i.key_event(Key::Left, true);
                                                          i.pad_connect(2, true);
                                                          // Neither device overrides the other, and the reader
                                                          // does not settle the conflict: right and left are
                                                          // both reported.
                                                          i.pad_axis(2, 0.8);
                                                        },
                                                        controls(1, 1, 0, 0, 0, 0)}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           // GoogleTest does not take spaces or dashes in parameter names, so "pad
                           // d-pad and face buttons" becomes "pad_d_pad_and_face_buttons". Two
                           // cases that differ only in such characters would end up with the same
                           // name, which it rejects. The cast is needed because isalnum is
                           // undefined for negative char values.
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

// The pad in slot 2 steers the player when slots 0 and 1 are empty: stick,
// d-pad and jump button alike.
TEST(Gamepad, PadInSlotTwoControlsThePlayer) {
  PlayerWorld w;
  w.start({ground(1000), place("Player", 100, 1000)});
  w.input().pad_connect(2, true);
  // Past the dead zone the stick works as a switch: 0.6 leads to the full speed of 7, not to a
  // share of it.
  w.input().pad_axis(2, 0.6);
  w.frames(30);
  EXPECT_NEAR(w.p().motionspd, 7, 1e-9);
  EXPECT_GT(w.p().x, 150);
  // The stick has to be centred before the d-pad is pressed, or right and left would be held
  // together.
  w.input().pad_axis(2, 0);
  w.input().pad_button(2, kPadLeft, true);
  // Twice as long as the first run, because the player has to lose its speed of 7 to the right
  // before it can build up 7 to the left.
  w.frames(60);
  EXPECT_NEAR(w.p().motionspd, -7, 1e-9);
  w.input().pad_button(2, kPadA, true);
  w.frames(1);
  // The jump sets -25 and gravity adds 1.4 within the same frame, which leaves -23.6.
  EXPECT_NEAR(w.p().vsp, -25 + 1.4, 1e-9);
  w.input().pad_button(2, kPadA, false);
  w.frames(1);
  // Letting go while rising divides the speed by 1.7 before that frame's gravity is added: -23.6
  // becomes about -13.88, then about -12.48. With the order reversed the result would be about
  // -13.06.
  EXPECT_NEAR(w.p().vsp, (-25 + 1.4) / 1.7 + 1.4, 1e-9);
}

}  // namespace
}  // namespace hopland::test
