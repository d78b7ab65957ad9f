// The animated buttons: press feedback, the release that runs the action,
// the kinds' sounds and drawing, and the keyboard and gamepad highlight.
#include "frontend/button.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "frontend/button_drawing.hpp"
#include "frontend/register_frontend_types.hpp"
#include "support/test_game.hpp"

namespace hopland {
namespace {

// A common button that counts what reaches it.
class CountingButton final : public CommonButton {
 public:
  // Both counts run from the button's creation and nothing resets them, so a test reads totals,
  // not what changed since its last check.
  double presses = 0, releases = 0;
  void fields(FieldVisitor& v) override {
    AnimatedButton::fields(v);
    v.field("presses", presses);
    v.field("releases", releases);
  }

 protected:
  // These overrides count and nothing more, without calling a base version. The press test below
  // still expects sfx_coin, so the click must not depend on this hook.
  void on_press() override { ++presses; }
  void on_release() override { ++releases; }
};

// Runs a game that knows the frontend types plus CountingButton, registered under Kind::Button so
// the lookups below find it beside the game's own buttons. Call start() first: button() and
// placed() read the current room.
class ButtonWorld {
 public:
  ButtonWorld()
      : game_([](TypeRegistry& t) {
          register_frontend_types(t);
          t.add<CountingButton>("CountingButton", Kind::Button);
        }) {}
  test::TestGame& t() { return game_; }
  Room& start(std::vector<PlacedObject> objects) {
    return game_.start(test::layout(640, 360, std::move(objects)));
  }
  CountingButton& button(int n = 0) {
    // The cast is unchecked, so this is valid only where the nth button really is a
    // CountingButton; use placed() for the other kinds. The focus tests rely on n following the
    // order of placement.
    return *static_cast<CountingButton*>(game_.room().all(Kind::Button).at(n));
  }
  // Any of the four kinds, for tests that place the game's own buttons.
  AnimatedButton& placed(int n = 0) {
    return *static_cast<AnimatedButton*>(game_.room().all(Kind::Button).at(n));
  }
  void frames(int n) { game_.frames(n); }
  // Sends one event for pointer 1 and runs the frame that handles it. A press is (true, false), a
  // drag repeats (true, false) at a new place, and a lift is (false, true).
  void pointer(double x, double y, bool down, bool up) {
    game_.input().pointer_event(1, x, y, down, up);
    frames(1);
  }
  void key(Key k, bool down) {
    game_.input().key_event(k, down);
    frames(1);
  }
  // Takes two frames, one with the key down and one with it up, so the press and the release are
  // handled separately.
  void tap_key(Key k) {
    key(k, true);
    key(k, false);
  }

 private:
  test::TestGame game_;
};

// 400 ms at 60 frames a second.
constexpr int kFeedbackFrames = 24;

TEST(AnimatedButton, PressShrinksAndHighlightsThenReleaseOverItRunsTheAction) {
  ButtonWorld w;
  w.start({test::place("CountingButton", 320, 180)});
  // Empties the list of sounds started so far, so the exact comparison after the press sees the
  // press alone.
  w.t().audio().take_started();

  w.pointer(320, 180, true, false);
  EXPECT_EQ(w.button().presses, 1);
  EXPECT_EQ(w.button().pressed, 1);
  EXPECT_EQ(w.t().audio().take_started(), std::vector<std::string>{"sfx_coin"});
  // With the frame that pointer() ran, this is frame 13 of 24, so the scale must be strictly
  // between its two ends. The next wait goes well past the end, where the exact values hold.
  w.frames(kFeedbackFrames / 2);
  EXPECT_GT(w.button().xscale, 0.9);
  EXPECT_LT(w.button().xscale, 1.0);
  w.frames(kFeedbackFrames);
  EXPECT_DOUBLE_EQ(w.button().xscale, 0.9);
  EXPECT_DOUBLE_EQ(w.button().yscale, 0.9);
  EXPECT_EQ(w.button().tint, w.button().highlight_tint());
  EXPECT_NE(w.button().highlight_tint(), kWhite);
  EXPECT_EQ(w.button().releases, 0);  // nothing happens until the finger lifts

  w.pointer(320, 180, false, true);
  EXPECT_EQ(w.button().releases, 1);
  EXPECT_EQ(w.button().pressed, 0);
  w.frames(kFeedbackFrames);
  EXPECT_DOUBLE_EQ(w.button().xscale, 1.0);
  EXPECT_EQ(w.button().tint, kWhite);
  EXPECT_TRUE(w.t().audio().take_started().empty());  // no second click on release
}

TEST(AnimatedButton, HighlightIsTheOwnTintAQuarterTowardWhite) {
  ButtonWorld w;
  w.start({test::place("CountingButton", 320, 180)});
  const Color own = w.button().own_tint();
  const Color h = w.button().highlight_tint();
  EXPECT_EQ(h, mix_colour(own, kWhite, 0.25));
  // A worked case with rounding: 0 + 0.25 * 255 = 63.75 gives 64, 100 + 0.25 * 155 = 138.75 gives
  // 139, and 255 stays. Cutting off the fraction would give 63 and 138.
  EXPECT_EQ(mix_colour(Color{0, 100, 255}, kWhite, 0.25), (Color{64, 139, 255}));
}

TEST(AnimatedButton, APressThatSlidesOffIsCancelled) {
  ButtonWorld w;
  w.start({test::place("CountingButton", 320, 180)});
  w.pointer(320, 180, true, false);
  w.frames(kFeedbackFrames);
  // The pressed button is 10 % smaller; a finger still inside the box it has
  // at rest has not left it.
  w.pointer(320 + 85, 180, true, false);
  // The offset of 85 tells the resting box from the shrunken one only if half the button's width
  // lies between 85 and about 94 (85 / 0.9). A change of button size needs a new offset here.
  EXPECT_EQ(w.button().pressed, 1);
  // Far outside either box. The press is cancelled at once, while the finger is still down, and
  // the scale then returns to 1 without waiting for the lift.
  w.pointer(320 + 200, 180, true, false);
  EXPECT_EQ(w.button().pressed, 0);
  w.frames(kFeedbackFrames);
  EXPECT_DOUBLE_EQ(w.button().xscale, 1.0);
  // coming back and lifting over it does not run the action
  w.pointer(320, 180, true, false);
  // The pointer never went up in between, so its return is not a new press and this lift has
  // nothing to complete.
  w.pointer(320, 180, false, true);
  EXPECT_EQ(w.button().releases, 0);
}

TEST(AnimatedButton, AReleaseThatDidNotStartOnTheButtonDoesNothing) {
  ButtonWorld w;
  w.start({test::place("CountingButton", 320, 180)});
  // The finger goes down on empty floor and is then dragged onto the button. A press must start
  // from the pointer going down over the button, not from a held pointer being there.
  w.pointer(50, 50, true, false);
  w.pointer(320, 180, true, false);
  w.pointer(320, 180, false, true);
  EXPECT_EQ(w.button().presses, 0);
  EXPECT_EQ(w.button().releases, 0);
}

TEST(AnimatedButton, APressAndReleaseInOneFrameIsATap) {
  ButtonWorld w;
  w.start({test::place("CountingButton", 320, 180)});
  // Both events are queued directly because the pointer() helper would run a frame between them.
  // By the time the frame runs the pointer is already up, so looking only at whether it is held
  // would miss the tap.
  w.t().input().pointer_event(1, 320, 180, true, false);
  w.t().input().pointer_event(1, 320, 180, false, true);
  w.frames(1);
  EXPECT_EQ(w.button().releases, 1);
}

TEST(AnimatedButton, OnlyTheCommonButtonClicks) {
  const std::vector<std::pair<std::string, bool>> kinds = {{"Button", true},
                                                           {"ButtonScroll", false},
                                                           {"ClassicScroll", false},
                                                           {"ButtonScrollRight", false}};
  // Each kind gets a fresh world, so no sound or animation carries over. The sound differs by
  // kind, but the shrink to 0.9 is expected of all four.
  for (const auto& [kind, clicks] : kinds) {
    ButtonWorld w;
    w.start({test::place(kind, 320, 180)});
    w.t().audio().take_started();
    w.pointer(320, 180, true, false);
    EXPECT_EQ(!w.t().audio().take_started().empty(), clicks) << kind;
    w.frames(kFeedbackFrames);
    EXPECT_DOUBLE_EQ(w.placed().xscale, 0.9) << kind;
  }
}

TEST(AnimatedButton, SecondaryReleaseSpinsFrom360To0In800Ms) {
  ButtonWorld w;
  w.start({test::place("CountingButton", 320, 180)});
  // Called directly, with no press before it. The spin is feedback only, which is why the release
  // count must still be 0 at the end.
  w.button().secondary_release();
  EXPECT_DOUBLE_EQ(w.button().angle, 360);
  // 24 frames are 400 ms, half of the spin; the 24 after them complete the 800 ms, when the angle
  // must be exactly 0.
  w.frames(24);
  EXPECT_LT(w.button().angle, 360);  // under way (its curve swings a little past 0)
  w.frames(24);
  EXPECT_DOUBLE_EQ(w.button().angle, 0);
  EXPECT_EQ(w.button().releases, 0);
}

TEST(AnimatedButton, TheRoomStartingPutsAButtonAtRest) {
  ButtonWorld w;
  w.start({test::place("CountingButton", 320, 180)});
  w.pointer(320, 180, true, false);
  w.frames(kFeedbackFrames);
  // Called by hand in the middle of a press. It clears the press, so the lift further down runs no
  // action even though it happens over the button.
  w.button().room_start();
  EXPECT_EQ(w.button().pressed, 0);
  w.frames(kFeedbackFrames);
  EXPECT_DOUBLE_EQ(w.button().xscale, 1.0);
  w.pointer(320, 180, false, true);
  EXPECT_EQ(w.button().releases, 0);
}

// --- drawing ---

class Picture final : public Instance {};

// Keeps the sprite commands in drawing order and drops the rest. The order matters to the callers,
// which tell the shadow from the image by index.
std::vector<DrawSpriteCmd> sprites_of(const std::vector<DrawCmd>& cmds) {
  std::vector<DrawSpriteCmd> out;
  for (const auto& c : cmds)
    if (auto* s = std::get_if<DrawSpriteCmd>(&c)) out.push_back(*s);
  return out;
}

TEST(ShadowedDrawing, ShadowSitsFiveOffAtRestAndComesInWhenPressed) {
  struct Case {
    // s is the picture's own scale on both axes; the other three are what the shadow should have
    // at that scale: its distance right and down, its scale and its opacity.
    double s, offset, scale, alpha;
  };
  // The shadow's offset follows 4 + s^14 and its scale s^1.5. At rest that is 4 + 1 = 5 and 1; at
  // 0.9 it is about 4.23 and 0.854, so the shadow moves in and shrinks more than the image does.
  const std::vector<Case> cases = {
      {1.0, 5.0, 1.0, 0.75},
      {0.9, 4 + std::pow(0.9, 14), std::pow(0.9, 1.5), 1.0},
  };
  for (const Case& c : cases) {
    Picture p;
    p.sprite = 3;
    p.x = 100;
    p.y = 50;
    p.xscale = p.yscale = c.s;
    p.tint = Color{255, 199, 106};
    std::vector<DrawCmd> out;
    Canvas canvas(out);
    draw_shadowed(canvas, p);
    const auto cmds = sprites_of(out);
    // Exactly two sprites, with the shadow first so that the image is painted over it.
    ASSERT_EQ(cmds.size(), 2u);
    const DrawSpriteCmd& shadow = cmds[0];
    const DrawSpriteCmd& image = cmds[1];
    EXPECT_NEAR(shadow.x - p.x, c.offset, 1e-9) << c.s;
    EXPECT_NEAR(shadow.y - p.y, c.offset, 1e-9) << c.s;
    EXPECT_NEAR(shadow.xscale, c.scale, 1e-9) << c.s;
    EXPECT_NEAR(shadow.alpha, c.alpha, 1e-9) << c.s;
    EXPECT_EQ(shadow.tint, kBlack);
    EXPECT_DOUBLE_EQ(image.x, p.x);
    EXPECT_DOUBLE_EQ(image.xscale, c.s);
    // The image shows its tint only faintly, three quarters of the way to white: 255, 199, 106 is
    // drawn as about 255, 241, 218.
    EXPECT_EQ(image.tint, mix_colour(p.tint, kWhite, 0.75));
  }
  // the figures quoted for a pressed button
  EXPECT_NEAR(4 + std::pow(0.9, 14), 4.23, 0.005);
  EXPECT_NEAR(std::pow(0.9, 1.5), 0.854, 0.001);
}

TEST(ShadowedDrawing, ClassicScrollDrawsThePlainImage) {
  ButtonWorld w;
  w.start({test::place("ClassicScroll", 320, 180)});
  w.placed().sprite = 0;  // any art: only the draw calls are looked at
  std::vector<DrawCmd> out;
  Canvas canvas(out);
  w.placed().draw(canvas);
  const auto cmds = sprites_of(out);
  // One sprite means no shadow, and it is drawn untinted at the button's own position.
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_EQ(cmds[0].tint, kWhite);
  EXPECT_DOUBLE_EQ(cmds[0].x, 320);
}

// --- keyboard and gamepad ---

std::vector<PlacedObject> row_of_three() {
  // Four buttons in fact: 0, 1 and 2 from left to right at y 180, and 3 straight below the middle
  // one.
  return {test::place("CountingButton", 100, 180), test::place("CountingButton", 320, 180),
          test::place("CountingButton", 540, 180), test::place("CountingButton", 320, 320)};
}

// Gives the index of the highlighted button, -1 for none and -2 if several claim the highlight, so
// comparing with an index also checks that it is the only one. It needs a room with four
// CountingButtons.
int focused_index(ButtonWorld& w) {
  int found = -1, count = 0;
  for (int i = 0; i < 4; ++i)
    if (w.button(i).focused == 1) {
      found = i;
      ++count;
    }
  return count > 1 ? -2 : found;
}

TEST(ButtonFocus, TheFirstKeyOnlyShowsTheHighlightOnTheDefaultButton) {
  ButtonWorld w;
  auto objects = row_of_three();
  // Marks the middle button, so the highlight landing on 1 cannot be mistaken for the fallback to
  // the first button made.
  objects[1].properties = {{"default_focus", 1.0}};
  w.start(objects);
  EXPECT_EQ(focused_index(w), -1);
  w.tap_key(Key::Enter);
  EXPECT_EQ(focused_index(w), 1);
  EXPECT_EQ(w.button(1).releases, 0);
  // The highlight is showing now, so this tap is a real press and release; the first one was used
  // up by revealing it.
  w.tap_key(Key::Enter);
  EXPECT_EQ(w.button(1).releases, 1);
}

TEST(ButtonFocus, ArrowsStepToTheNearestButtonThatWay) {
  ButtonWorld w;
  w.start(row_of_three());
  w.tap_key(Key::Right);  // shows the highlight on the first button made
  EXPECT_EQ(focused_index(w), 0);
  // Each pair is a key and the index expected after it. Right at the end of the row stays on 2,
  // Down from 2 goes diagonally to 3, Up from 3 goes to 1 directly above, and Up from 0 finds
  // nothing and stays.
  const std::vector<std::pair<Key, int>> steps = {
      {Key::Right, 1}, {Key::Right, 2}, {Key::Right, 2}, {Key::Down, 3},
      {Key::Up, 1},    {Key::Left, 0},  {Key::Up, 0},
  };
  for (const auto& [k, expected] : steps) {
    w.tap_key(k);
    EXPECT_EQ(focused_index(w), expected) << key_name(k);
  }
}

TEST(ButtonFocus, EnterPressesAndLettingGoRunsTheAction) {
  ButtonWorld w;
  w.start(row_of_three());
  w.tap_key(Key::Right);
  // The first tap only revealed the highlight on 0; this one moves it to 1.
  w.tap_key(Key::Right);
  w.key(Key::Enter, true);
  EXPECT_EQ(w.button(1).pressed, 1);
  EXPECT_EQ(w.button(1).releases, 0);
  w.frames(kFeedbackFrames);
  EXPECT_DOUBLE_EQ(w.button(1).xscale, 0.9);
  w.key(Key::Enter, false);
  EXPECT_EQ(w.button(1).releases, 1);
  EXPECT_EQ(w.button(0).releases + w.button(2).releases + w.button(3).releases, 0);
}

TEST(ButtonFocus, MovingAwayWhileEnterIsHeldCancels) {
  ButtonWorld w;
  w.start(row_of_three());
  w.tap_key(Key::Enter);
  w.key(Key::Enter, true);
  // The highlight moves from 0 to 1 with Enter still down. Button 0 loses its press, and button 1
  // never had one, so letting go runs neither.
  w.tap_key(Key::Right);
  w.key(Key::Enter, false);
  EXPECT_EQ(w.button(0).releases, 0);
  EXPECT_EQ(w.button(1).releases, 0);
  EXPECT_EQ(w.button(0).pressed, 0);
}

TEST(ButtonFocus, GamepadDpadStickAndButtonA) {
  ButtonWorld w;
  w.start(row_of_three());
  Input& in = w.t().input();
  in.pad_connect(1, true);
  // As with Enter, the first A only reveals the highlight, here on the first button.
  in.pad_button(1, kPadA, true);
  w.frames(1);
  in.pad_button(1, kPadA, false);
  w.frames(1);
  EXPECT_EQ(focused_index(w), 0);
  in.pad_button(1, kPadRight, true);
  w.frames(1);
  in.pad_button(1, kPadRight, false);
  w.frames(1);
  EXPECT_EQ(focused_index(w), 1);
  // a stick held over steps once
  in.pad_axis(1, 0.9, 0.1);
  w.frames(10);
  EXPECT_EQ(focused_index(w), 2);
  // The stick must come back to the centre before it can step again.
  in.pad_axis(1, 0, 0);
  w.frames(1);
  // Both axes are off centre; the larger one decides, and positive y is down, so the highlight
  // goes from 2 to 3.
  in.pad_axis(1, 0.2, 0.8);
  w.frames(1);
  EXPECT_EQ(focused_index(w), 3);
  in.pad_button(1, kPadA, true);
  w.frames(1);
  in.pad_button(1, kPadA, false);
  w.frames(1);
  EXPECT_EQ(w.button(3).releases, 1);
}

TEST(ButtonFocus, AButtonThatCannotTakeTheHighlightIsSkipped) {
  ButtonWorld w;
  auto objects = row_of_three();
  objects[1].properties = {{"focusable", 0.0}};
  w.start(objects);
  w.tap_key(Key::Right);
  // From 0 the step to the right passes over button 1, although it is nearer, and lands on 2.
  w.tap_key(Key::Right);
  EXPECT_EQ(focused_index(w), 2);
}

}  // namespace
}  // namespace hopland
