// Every screen of the game on every display shape from 4:3 to 21:9: all that
// can be pressed lies on the screen (the menus' buttons, the consent
// question's two answers, the level's on-screen controls and their areas,
// the pause menu's and the result panels' buttons), the controls are
// thumb-sized on phones and tablets, and in a level a finger on the right
// button runs, on the jump button jumps and on the pause icon pauses.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "core/game_state.hpp"
#include "core/level_numbers.hpp"
#include "core/room_catalogue.hpp"
#include "core/save_keys.hpp"
#include "core/save_store.hpp"
#include "display_game.hpp"
#include "frontend/button.hpp"
#include "frontend/consent_dialog.hpp"
#include "platform/display_metrics.hpp"
#include "player/player.hpp"
#include "player/touch_controls.hpp"
#include "results/hint_panel.hpp"
#include "results/pause_icon.hpp"
#include "results/pause_menu.hpp"
#include "shop/buy_button.hpp"
#include "shop/shop_scroll.hpp"

namespace hopland::test {
namespace {

// Rounding of the view's shape (640 × 1170 / 2532) must not count as off the screen.
constexpr double kEdgeSlack = 1e-6;

bool inside(const Box& b, const Box& screen) {
  return b.left >= screen.left - kEdgeSlack && b.top >= screen.top - kEdgeSlack &&
         b.right <= screen.right + kEdgeSlack && b.bottom <= screen.bottom + kEdgeSlack;
}

std::string text(const Box& b) {
  std::ostringstream o;
  o << "(" << b.left << ", " << b.top << ") - (" << b.right << ", " << b.bottom << ")";
  return o.str();
}

// The box a sprite draw covers, from its art's origin and size.
Box drawn_box(const SpriteBank& bank, const DrawSpriteCmd& d) {
  const Sprite& s = bank.get(d.sprite);
  const double sx = std::abs(d.xscale), sy = std::abs(d.yscale);
  return {d.x - s.origin_x * sx, d.y - s.origin_y * sy, d.x + (s.width - s.origin_x) * sx,
          d.y + (s.height - s.origin_y) * sy};
}

// A finger held at a screen point for some frames, then lifted.
void hold(DisplayGame& g, double x, double y, int frames) {
  g.input().pointer_event(7, x, y, true, false);
  g.frames(frames);
  g.input().pointer_event(7, x, y, false, true);
  g.frames(1);
}

std::vector<std::string> menu_rooms() {
  std::vector<std::string> out;
  for (const std::string& r : room_catalogue())
    if (r != "StartRoom" && !is_level_room(r)) out.push_back(r);
  return out;
}

// Tutorial1 and the first level of every world that is laid out.
const std::vector<std::string> kLevels{"Tutorial1", "Level1",  "Level6", "Level11",
                                       "Level16",   "Level21", "Level26"};

struct ScreenCase {
  DisplayShape shape;
  std::string room;
  double controls;  // the level's control layout
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << shape_name(c.shape) << " " << c.room << " controls " << c.controls;
}

std::string case_name(const ::testing::TestParamInfo<ScreenCase>& info) {
  std::string n = shape_name(info.param.shape) + "_" + info.param.room;
  if (is_level_room(info.param.room)) n += info.param.controls == 0 ? "_new" : "_classic";
  return n;
}

std::vector<ScreenCase> all_cases() {
  std::vector<ScreenCase> out;
  for (const DisplayShape& s : display_shapes()) {
    for (const std::string& r : menu_rooms()) out.push_back({s, r, 0});
    for (const std::string& r : kLevels)
      for (double c : {0.0, 1.0}) out.push_back({s, r, c});
  }
  return out;
}

class EveryScreen : public ::testing::TestWithParam<ScreenCase> {
 protected:
  void write_save(DisplayGame& g, std::string_view key, double value) {
    SaveStore::Opening o(*g.game().find<SaveStore>());
    o.write_number(key, value);
  }

  // Every button that reacts now lies in the view; the lists' rows count
  // where they can be pressed (inside the shop's window; the level select's
  // tiles and stars within the view's height, as the list scrolls sideways).
  void expect_buttons_in_view(DisplayGame& g, const std::string& where) {
    const View& v = g.room().view;
    const Box view = v.box();
    const Box screen{0, 0, v.w, v.h};
    int checked = 0;
    for (AnimatedButton* b : g.all_of<AnimatedButton>()) {
      if (!b->active() || !b->takes_input()) continue;
      const Box box = b->box();
      if (box.empty()) continue;
      if (dynamic_cast<ShopRow*>(b) && (b->y < Buy::kWindowTop || b->y > Buy::kWindowBottom))
        continue;  // out of the list's window: not pressable
      if (b->is(Kind::LevelTile) || b->is(Kind::ParentScrollRight)) {
        EXPECT_GE(box.top, view.top - kEdgeSlack) << where << " " << b->type_name();
        EXPECT_LE(box.bottom, view.bottom + kEdgeSlack) << where << " " << b->type_name();
        continue;
      }
      ++checked;
      EXPECT_TRUE(inside(box, b->touch_on_screen ? screen : view))
          << where << ": " << b->type_name() << " at " << text(box) << " outside the view "
          << text(b->touch_on_screen ? screen : view);
    }
    EXPECT_GT(checked, 0) << where << ": no button was found";
  }
};

TEST_P(EveryScreen, EverythingPressableIsOnTheScreen) {
  const ScreenCase& c = GetParam();
  DisplayGame g(c.shape, c.room);
  write_save(g, save_key::controls, c.controls);
  ASSERT_TRUE(g.start(c.room)) << c.room;
  if (!is_level_room(c.room)) {
    g.frames(150);  // the menus rise, the consent question slides in
    if (auto* q = g.first_of<ConsentDialog>()) {
      const Box view = g.room().view.box();
      for (auto choice : {ConsentDialog::Choice::Refuse, ConsentDialog::Choice::Give}) {
        const Box a = q->answer_box(choice);
        EXPECT_TRUE(inside(a, view))
            << "a consent answer at " << text(a) << " outside " << text(view);
      }
      // answered with the keyboard, so the menu behind it can be checked
      g.input().key_event(Key::Down, true);
      g.frames(1);
      g.input().key_event(Key::Down, false);
      g.input().key_event(Key::Enter, true);
      g.frames(1);
      g.input().key_event(Key::Enter, false);
      g.frames(120);
      ASSERT_EQ(g.first_of<ConsentDialog>(), nullptr) << "the keys answered the question";
    }
    expect_buttons_in_view(g, c.room);
    return;
  }

  Player* player = g.first_of<Player>();
  if (!player) GTEST_SKIP() << c.room << " is not laid out yet";
  g.frames(30);
  const View& v = g.room().view;
  const Box screen{0, 0, v.w, v.h};
  auto controls = g.all_of<ScreenControl>();
  ASSERT_EQ(controls.size(), c.controls == 0 ? 5u : 4u)
      << "the layout's objects and the pause icon";

  // Every area on the screen and, on a phone or a tablet, thumb-sized.
  const PlatformInfo& platform = g.game().platform();
  const double px_per_mm = display_pixels_per_mm(platform);
  const auto& areas = g.input().touch_areas();
  ASSERT_EQ(areas.size(), c.controls == 0 ? 5u : 5u);
  for (const TouchArea& a : areas) {
    EXPECT_TRUE(inside(a.area, screen)) << key_name(a.key) << " area " << text(a.area);
    if (px_per_mm > 0) {
      const double mm_per_unit = v.port_w / v.w / px_per_mm;
      EXPECT_GE(a.area.width() * mm_per_unit, ControlsFrame::kMinTargetMm) << key_name(a.key);
      EXPECT_GE(a.area.height() * mm_per_unit, ControlsFrame::kMinTargetMm) << key_name(a.key);
    }
  }

  // A finger on each key's area: the right runs, the jump leaves the ground.
  auto area_of = [&](Key k) -> Box {
    for (const TouchArea& a : areas)
      if (a.key == k) return a.area;
    ADD_FAILURE() << "no area for " << key_name(k);
    return {};
  };
  auto middle_x = [](const Box& b) { return (b.left + b.right) / 2; };
  auto middle_y = [](const Box& b) { return (b.top + b.bottom) / 2; };
  const Box right = area_of(Key::Right), jump = area_of(Key::Space);
  const double x0 = player->x;
  hold(g, middle_x(right), middle_y(right), 40);
  player = g.first_of<Player>();
  ASSERT_NE(player, nullptr);
  EXPECT_GT(player->x, x0 + 40) << "the finger on the right button ran the player";

  // A hint that came in on the way (Tutorial1 has its first one a step
  // from the start) lies in sight, and a finger on it sends it off.
  if (auto* hint = g.first_of<HintPanel>()) {
    g.frames(60);  // come to rest
    const Box view = g.room().view.box();
    EXPECT_TRUE(inside(hint->box(), view))
        << "the hint at " << text(hint->box()) << " outside " << text(view);
    hold(g, hint->x - view.left, hint->y - view.top, 2);
    ASSERT_EQ(hint->close, 1) << "the finger sent the hint off";
    g.frames(60);
  }

  // Every picture on the screen layer (controls, the pause icon, the HUD's)
  // lies on the screen, now that a finger has shown the desktop's controls.
  int pictures = 0;
  for (const DrawCmd& cmd : g.game().frame().screen)
    if (const auto* d = std::get_if<DrawSpriteCmd>(&cmd)) {
      ++pictures;
      const Box b = drawn_box(g.game().sprites(), *d);
      EXPECT_TRUE(inside(b, screen)) << g.game().sprites().get(d->sprite).name << " at " << text(b)
                                     << " on a screen " << text(screen);
    }
  EXPECT_GE(pictures, static_cast<int>(controls.size()));

  const double ground_y = player->y;
  g.input().pointer_event(7, middle_x(jump), middle_y(jump), true, false);
  double highest = ground_y;
  for (int i = 0; i < 20; ++i) {
    g.frames(1);
    if (Player* p = g.first_of<Player>()) highest = std::min(highest, p->y);
  }
  g.input().pointer_event(7, middle_x(jump), middle_y(jump), false, true);
  g.frames(1);
  EXPECT_LT(highest, ground_y - 30) << "the finger on the jump button jumped";

  Pause* icon = g.first_of<Pause>();
  ASSERT_NE(icon, nullptr);
  g.frames(60);  // landed again
  hold(g, icon->sx, icon->sy, 2);
  g.frames(60);  // the panel settles
  EXPECT_EQ(game_state().pausa, 1) << "the finger on the pause icon paused";
  ASSERT_NE(g.first_of<PauseMenu>(), nullptr);
  expect_buttons_in_view(g, c.room + " paused");
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryScreen, ::testing::ValuesIn(all_cases()), case_name);

// The result panels close a level on every shape with all their buttons on
// the screen.
class ResultPanels : public ::testing::TestWithParam<DisplayShape> {};

TEST_P(ResultPanels, ShowEveryButtonOnTheScreen) {
  for (const char* panel : {"LevelComplete", "LevelFailed"}) {
    DisplayGame g(GetParam(), panel);
    ASSERT_TRUE(g.start("Tutorial1"));
    g.frames(5);
    const View& v = g.room().view;
    g.room().create(panel, v.x + v.w / 2, v.y);
    g.frames(200);  // slid in, the buttons with it
    int buttons = 0;
    const Box view = g.room().view.box();
    for (AnimatedButton* b : g.all_of<AnimatedButton>()) {
      if (!b->active() || !b->visible || b->box().empty()) continue;
      ++buttons;
      EXPECT_TRUE(inside(b->box(), view)) << panel << ": " << b->type_name() << " at "
                                          << text(b->box()) << " outside " << text(view);
    }
    // the failure panel's revive offer stands only where videos can be shown
    const bool offers = std::string(GetParam().os) != "other";
    EXPECT_GE(buttons, std::string(panel) == "LevelFailed" && !offers ? 2 : 3) << panel;
    // the panel's own picture (its banner on top) is on the screen too
    for (const DrawCmd& cmd : g.game().frame().room)
      if (const auto* d = std::get_if<DrawSpriteCmd>(&cmd)) {
        const std::string& name = g.game().sprites().get(d->sprite).name;
        if (name.rfind("panel_", 0) != 0) continue;
        EXPECT_TRUE(inside(drawn_box(g.game().sprites(), *d), view))
            << panel << ": " << name << " at " << text(drawn_box(g.game().sprites(), *d))
            << " outside " << text(view);
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ResultPanels, ::testing::ValuesIn(display_shapes()),
                         [](const auto& info) { return shape_name(info.param); });

}  // namespace
}  // namespace hopland::test
