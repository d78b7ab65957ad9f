// The on-screen controls: where their areas lie on screens of any size,
// which objects each layout puts up, how touching the areas drives the
// player exactly like the keys, and how the controls light up, hide under
// the pause menu and fade out when the level ends.
#include <gtest/gtest.h>

#include <cmath>

#include "controls_world.hpp"

namespace hopland::test {
namespace {

// --- where things lie -------------------------------------------------------

struct AreaCase {
  double controls;
  Key key;
  Box want;  // on the 1280 x 720 reference: the game's own table
};

Box xywh(double x, double y, double w, double h) { return {x, y, x + w, y + h}; }

class ReferenceAreas : public ::testing::TestWithParam<AreaCase> {};

TEST_P(ReferenceAreas, AreTheTableOnTheReferenceScreen) {
  const ControlsFrame f = ControlsFrame::of_size(1280, 720);
  const AreaCase& c = GetParam();
  int found = 0;
  for (const ControlPlacement& placement : control_layout(c.controls))
    for (const AreaPlacement& a : placement.areas)
      if (a.key == c.key) {
        const Box b = f.place(a.ref_box(), a.corner);
        EXPECT_DOUBLE_EQ(b.left, c.want.left);
        EXPECT_DOUBLE_EQ(b.top, c.want.top);
        EXPECT_DOUBLE_EQ(b.right, c.want.right);
        EXPECT_DOUBLE_EQ(b.bottom, c.want.bottom);
        ++found;
      }
  EXPECT_EQ(found, 1) << key_name(c.key);
}

INSTANTIATE_TEST_SUITE_P(Table, ReferenceAreas,
                         ::testing::Values(AreaCase{0, Key::Left, xywh(-50, 470, 295, 295)},
                                           AreaCase{0, Key::Right, xywh(150, 470, 295, 295)},
                                           AreaCase{0, Key::Space, xywh(985, 470, 200, 295)},
                                           AreaCase{0, Key::Z, xywh(750, 470, 220, 295)},
                                           AreaCase{1, Key::Left, xywh(16, 528, 196, 184)},
                                           AreaCase{1, Key::Right, xywh(228, 528, 196, 184)},
                                           AreaCase{1, Key::Space, xywh(1064, 512, 200, 200)},
                                           AreaCase{1, Key::Z, xywh(848, 512, 200, 200)}));

TEST(ControlsFrame, PauseAreaHugsTheTopRightCorner) {
  const ControlPlacement pause = pause_control();
  ASSERT_EQ(pause.areas.size(), 1u);
  for (double w : {1280.0, 1560.0, 2000.0}) {
    const ControlsFrame f = ControlsFrame::of_size(w, 720);
    const Box b = f.place(pause.areas[0].ref_box(), pause.areas[0].corner);
    EXPECT_DOUBLE_EQ(b.left, w - 163) << w;
    EXPECT_DOUBLE_EQ(b.top, 38);
    EXPECT_DOUBLE_EQ(b.width(), 127);
    EXPECT_DOUBLE_EQ(b.height(), 125);
    const ScreenPoint icon = f.place(pause.ref, pause.corner);
    EXPECT_DOUBLE_EQ(icon.x, w - 100);
    EXPECT_DOUBLE_EQ(icon.y, 100);
  }
}

TEST(ControlsFrame, WideScreenKeepsEachSideAtItsEdge) {
  const ControlsFrame f = ControlsFrame::of_size(1560, 720);
  EXPECT_DOUBLE_EQ(f.scale, 1);
  const auto layout = control_layout(0);
  const Box left = f.place(layout[0].areas[0].ref_box(), layout[0].areas[0].corner);
  const Box jump = f.place(layout[2].areas[0].ref_box(), layout[2].areas[0].corner);
  EXPECT_DOUBLE_EQ(left.left, -50);
  EXPECT_DOUBLE_EQ(jump.left, 985 + 280);
  const ScreenPoint jump_button = f.place(layout[2].ref, layout[2].corner);
  EXPECT_DOUBLE_EQ(jump_button.x, 1560 - 100);
  EXPECT_DOUBLE_EQ(jump_button.y, 720 - 100);
}

TEST(ControlsFrame, SmallScreenScalesEverythingDown) {
  const ControlsFrame f = ControlsFrame::of_size(640, 360);
  EXPECT_DOUBLE_EQ(f.scale, 0.5);
  for (double controls : {0.0, 1.0})
    for (const ControlPlacement& placement : control_layout(controls)) {
      const ScreenPoint p = f.place(placement.ref, placement.corner);
      EXPECT_DOUBLE_EQ(p.x, placement.ref.x / 2) << placement.type;
      EXPECT_DOUBLE_EQ(p.y, placement.ref.y / 2) << placement.type;
      for (const AreaPlacement& a : placement.areas) {
        const Box b = f.place(a.ref_box(), a.corner);
        EXPECT_DOUBLE_EQ(b.left, a.x / 2);
        EXPECT_DOUBLE_EQ(b.width(), a.w / 2);
      }
    }
  // A tall screen: the bottom rows go down with the bottom edge.
  const ControlsFrame tall = ControlsFrame::of_size(1280, 960);
  const auto layout = control_layout(1);
  EXPECT_DOUBLE_EQ(tall.place(layout[0].ref, layout[0].corner).y, 608 + 240);
}

// --- what each layout puts up ---------------------------------------------

TEST(TouchControls, NewLayoutByDefault) {
  ControlsWorld w;
  w.start();
  EXPECT_EQ(w.count("TouchControlsSpawner"), 0) << "the set-up goes once it has run";
  for (const char* t : {"ButtonLeft", "ButtonRight", "ButtonJump", "ButtonShoot", "Pause"})
    EXPECT_EQ(w.count(t), 1) << t;
  for (const char* t : {"ControllerPad", "KeyA", "KeyB"}) EXPECT_EQ(w.count(t), 0) << t;
  auto at = [&](const char* t) {
    auto& c = test::existing(dynamic_cast<ScreenControl*>(w.first(t)));
    return std::pair{c.sx, c.sy};
  };
  EXPECT_EQ(at("ButtonLeft"), std::pair(100.0, 620.0));
  EXPECT_EQ(at("ButtonRight"), std::pair(300.0, 620.0));
  EXPECT_EQ(at("ButtonJump"), std::pair(1180.0, 620.0));
  EXPECT_EQ(at("ButtonShoot"), std::pair(980.0, 620.0));
  EXPECT_EQ(at("Pause"), std::pair(1180.0, 100.0));
  for (const char* t : {"ButtonLeft", "ButtonJump"}) {
    EXPECT_TRUE(w.first(t)->is(Kind::Controls));
    EXPECT_DOUBLE_EQ(w.first(t)->alpha, 0.9);
  }
  EXPECT_TRUE(w.first("Pause")->is(Kind::Pause));
  EXPECT_FALSE(w.first("Pause")->is(Kind::Controls)) << "the pause icon is frozen with the level";
}

TEST(TouchControls, ClassicLayoutFromTheSave) {
  ControlsWorld w;
  w.save(save_key::controls, 1);
  w.start();
  for (const char* t : {"ControllerPad", "KeyA", "KeyB", "Pause"}) EXPECT_EQ(w.count(t), 1) << t;
  EXPECT_EQ(w.count("ButtonLeft"), 0);
  auto* pad = dynamic_cast<ScreenControl*>(w.first("ControllerPad"));
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(std::pair(pad->sx, pad->sy), std::pair(196.0, 608.0));
  EXPECT_DOUBLE_EQ(pad->alpha, 0.5);
}

struct TouchCase {
  double controls;
  double x, y;
  std::vector<Key> held;
};

class AreaTouches : public ::testing::TestWithParam<TouchCase> {};

TEST_P(AreaTouches, HoldTheirKeys) {
  const TouchCase& c = GetParam();
  ControlsWorld w;
  w.save(save_key::controls, c.controls);
  w.start();
  w.touch(1, c.x, c.y);
  w.frames(1);
  for (Key k : {Key::Left, Key::Right, Key::Space, Key::Z, Key::P}) {
    const bool want = std::find(c.held.begin(), c.held.end(), k) != c.held.end();
    EXPECT_EQ(w.input().held(k), want) << key_name(k);
  }
  w.lift(1, c.x, c.y);
  w.frames(1);
  for (Key k : c.held) EXPECT_FALSE(w.input().held(k)) << "let go: " << key_name(k);
}

INSTANTIATE_TEST_SUITE_P(
    BothLayouts, AreaTouches,
    ::testing::Values(TouchCase{0, 40, 700, {Key::Left}}, TouchCase{0, 400, 700, {Key::Right}},
                      // the two arrow areas overlap between 150 and 245: a finger
                      // there holds the arrow whose button is nearer
                      TouchCase{0, 160, 600, {Key::Left}}, TouchCase{0, 195, 700, {Key::Left}},
                      TouchCase{0, 205, 600, {Key::Right}}, TouchCase{0, 240, 500, {Key::Right}},
                      TouchCase{0, 1100, 600, {Key::Space}}, TouchCase{0, 800, 600, {Key::Z}},
                      TouchCase{0, 1180, 100, {Key::P}}, TouchCase{0, 640, 300, {}},
                      TouchCase{1, 100, 600, {Key::Left}}, TouchCase{1, 400, 600, {Key::Right}},
                      TouchCase{1, 220, 600, {}},  // the pad's middle holds nothing
                      TouchCase{1, 1100, 600, {Key::Space}}, TouchCase{1, 900, 700, {Key::Z}},
                      TouchCase{1, 1180, 100, {Key::P}}));

// --- the player on the areas ----------------------------------------------

TEST(TouchControls, JumpAndLeftAtOnceMoveLikeTheKeys) {
  ControlsWorld touched, keyed;
  touched.start();
  keyed.start();
  touched.frames(5);
  keyed.frames(5);
  touched.touch(1, 100, 620);
  touched.touch(2, 1085, 620);
  keyed.key(Key::Left, true);
  keyed.key(Key::Space, true);
  touched.frames(1);
  keyed.frames(1);
  EXPECT_LT(touched.p().vsp, 0) << "jumped";
  EXPECT_LT(touched.p().hsp, 0) << "moving left";
  for (int i = 0; i < 20; ++i) {
    touched.frames(1);
    keyed.frames(1);
    ASSERT_DOUBLE_EQ(touched.p().x, keyed.p().x) << "frame " << i;
    ASSERT_DOUBLE_EQ(touched.p().y, keyed.p().y) << "frame " << i;
  }
  EXPECT_LT(touched.p().x, kStartX);
}

class ThrowArea : public ::testing::TestWithParam<double> {};

TEST_P(ThrowArea, HeldRunsAtOnePointThreeTimesTheSpeed) {
  const double controls = GetParam();
  const double right_x = controls == 0 ? 400 : 400, right_y = controls == 0 ? 700 : 600;
  const double throw_x = controls == 0 ? 860 : 930, throw_y = controls == 0 ? 620 : 650;
  ControlsWorld walking, running;
  for (ControlsWorld* w : {&walking, &running}) {
    w->save(save_key::controls, controls);
    w->start();
    w->frames(2);
    w->touch(1, right_x, right_y);
  }
  running.touch(2, throw_x, throw_y);
  walking.frames(80);
  running.frames(80);
  const Player& walker = walking.p();
  const Player& runner = running.p();
  EXPECT_DOUBLE_EQ(walker.hsp, walker.truesp);
  EXPECT_DOUBLE_EQ(runner.walksp, runner.truesp * Player::kRunFactor);
  EXPECT_NEAR(runner.hsp, runner.truesp * 1.3, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, ThrowArea, ::testing::Values(0.0, 1.0));

// A new choice of layout waits for the next level start: the areas and the
// buttons of the running level stay, and the old areas go with their room.
TEST(TouchControls, LayoutChangeTakesEffectAtTheNextLevelStart) {
  ControlsWorld w;
  w.start();
  w.frames(3);
  w.save(save_key::controls, 1);
  w.frames(30);
  EXPECT_EQ(w.count("ButtonLeft"), 1);
  EXPECT_EQ(w.count("ControllerPad"), 0);
  w.touch(1, 1056, 700);  // in the new layout's jump area only, between B and A
  w.frames(1);
  EXPECT_TRUE(w.input().held(Key::Space));
  w.lift(1, 1056, 700);
  w.frames(1);

  w.restart();
  w.frames(1);
  EXPECT_EQ(w.count("ButtonLeft"), 0);
  EXPECT_EQ(w.count("ControllerPad"), 1);
  w.touch(1, 1056, 700);
  w.frames(1);
  EXPECT_FALSE(w.input().held(Key::Space)) << "the old room's areas are gone";
  EXPECT_FALSE(w.input().held(Key::Z));
}

TEST(TouchControls, AreasGoWhenTheLevelEnds) {
  ControlsWorld w;
  w.start();
  w.frames(1);
  w.t().start(layout(640, 384));  // a room without a player
  w.touch(1, 100, 620);
  w.touch(2, 1180, 100);
  w.frames(1);
  EXPECT_FALSE(w.input().held(Key::Left));
  EXPECT_FALSE(w.input().held(Key::P));
}

// After death the controls fade; their areas still press the keys, but no
// player is left to read them.
TEST(TouchControls, FadeAfterDeathWhileTheAreasStillPress) {
  ControlsWorld w;
  w.start({}, 1280, 720, /*ground*/ false);
  int frames = 0;
  while (w.player() && frames < 200) {
    w.frames(1);
    ++frames;
  }
  ASSERT_EQ(w.player(), nullptr) << "fell out of the level";
  Instance& left = test::existing(w.first("ButtonLeft"));
  int until_fade = 0;
  while (w.field(left, "dissapear") == 0 && until_fade < 200) {
    w.frames(1);
    ++until_fade;
  }
  ASSERT_EQ(w.field(left, "dissapear"), 1) << "the death told the controls";
  const double start = left.alpha;
  w.touch(1, 100, 620);
  w.frames(40);
  EXPECT_NEAR(left.alpha, start - 0.4, 1e-9);
  EXPECT_TRUE(w.input().held(Key::Left)) << "the area still holds its key";
  w.frames(60);
  EXPECT_DOUBLE_EQ(left.alpha, 0);
  EXPECT_EQ(w.count("ButtonLeft"), 1) << "faded, not removed";
  EXPECT_EQ(w.count("Pause"), 0) << "the icon goes once faded";
}

// At the goal the controls are taken from the player: the areas press, the
// player does not move.
TEST(TouchControls, FadeAtTheGoalWhileTheControlsAreStopped) {
  ControlsWorld w;
  w.start();
  w.frames(5);
  w.p().stopcontrol = 1;
  for (Kind k : {Kind::Controls, Kind::Pause})
    for (Instance* i : w.room().all(k)) i->notify(kDisappear);
  const double x = w.p().x;
  w.touch(1, 400, 700);
  w.frames(30);
  EXPECT_TRUE(w.input().held(Key::Right));
  EXPECT_DOUBLE_EQ(w.p().x, x);
  EXPECT_NEAR(w.first("ButtonRight")->alpha, 0.6, 1e-9);
}

// --- how they look ----------------------------------------------------------

const DrawSpriteCmd* drawn_at(const std::vector<DrawSpriteCmd>& draws, double x, double y) {
  for (const auto& d : draws)
    if (d.x == x && d.y == y) return &d;
  return nullptr;
}

TEST(TouchControls, ButtonsLightUpWhileTheirKeyIsDown) {
  ControlsWorld w;
  w.start();
  w.tap(640, 300);  // the desktop shows its controls once the screen was touched
  ASSERT_NE(drawn_at(w.screen_sprites(), 100, 620), nullptr);
  EXPECT_EQ(drawn_at(w.screen_sprites(), 100, 620)->frame, 0);
  w.key(Key::Left, true);  // the keyboard counts too: the button shows the key
  w.touch(1, 1085, 620);
  w.frames(1);
  const auto draws = w.screen_sprites();
  EXPECT_EQ(drawn_at(draws, 100, 620)->frame, 1);
  EXPECT_DOUBLE_EQ(drawn_at(draws, 100, 620)->alpha, 0.9);
  EXPECT_EQ(drawn_at(draws, 300, 620)->frame, 0);
  EXPECT_EQ(drawn_at(draws, 1180, 620)->frame, 1);
  EXPECT_EQ(drawn_at(draws, 980, 620)->frame, 0);
}

TEST(TouchControls, ClassicPadAndKeysReact) {
  ControlsWorld w;
  w.save(save_key::controls, 1);
  w.start();
  struct Step {
    bool left, right, space;
    int pad_frame;
    double a_alpha;
  };
  for (const Step& s : {Step{false, false, false, 0, 0.5}, Step{true, false, false, 2, 0.5},
                        Step{true, true, false, 1, 0.5}, Step{false, true, true, 1, 0.25}}) {
    w.key(Key::Left, s.left);
    w.key(Key::Right, s.right);
    w.key(Key::Space, s.space);
    w.touch(5, 640, 300);  // a finger on the screen keeps the desktop's controls shown
    w.frames(1);
    const auto draws = w.screen_sprites();
    const DrawSpriteCmd* pad = drawn_at(draws, 196, 608);
    const DrawSpriteCmd* a = drawn_at(draws, 1064, 512);
    ASSERT_TRUE(pad && a);
    EXPECT_EQ(pad->frame, s.pad_frame);
    EXPECT_DOUBLE_EQ(pad->xscale, 2);
    EXPECT_DOUBLE_EQ(a->alpha, s.a_alpha);
    EXPECT_DOUBLE_EQ(a->xscale, 2);
  }
}

// While paused the controls leave the screen layer and are drawn at rest in
// the room, at the same place on the screen, under the menu's darkening.
TEST(TouchControls, PausedControlsAreDrawnAtRestUnderTheMenu) {
  ControlsWorld w;
  w.start();
  w.frames(2);
  game_state().pausa = 1;
  w.key(Key::Left, true);
  w.touch(5, 640, 300);
  w.frames(1);
  EXPECT_EQ(drawn_at(w.screen_sprites(), 100, 620), nullptr);
  const View& v = w.room().view;
  const DrawSpriteCmd* in_room = nullptr;
  for (const DrawCmd& c : w.game().frame().room)
    if (const auto* s = std::get_if<DrawSpriteCmd>(&c))
      if (s->x == v.x + 100 && s->y == v.y + 620) in_room = s;
  ASSERT_NE(in_room, nullptr);
  EXPECT_EQ(in_room->frame, 0);
  EXPECT_DOUBLE_EQ(in_room->alpha, 0.9);
}

TEST(TouchControls, SmallViewShowsSmallerControls) {
  ControlsWorld w;
  w.start({}, 640, 360);
  w.tap(320, 150);
  const auto sprites = w.screen_sprites();  // drawn_at points into it
  const DrawSpriteCmd* left = drawn_at(sprites, 50, 310);
  ASSERT_NE(left, nullptr);
  EXPECT_DOUBLE_EQ(left->xscale, 0.5);
  w.touch(1, 50, 310);
  w.frames(1);
  EXPECT_TRUE(w.input().held(Key::Left));
}

}  // namespace
}  // namespace hopland::test
