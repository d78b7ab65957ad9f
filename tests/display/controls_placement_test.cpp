// The on-screen controls of a real level on a phone: placed from the view
// the room really shows whatever the order of the layout's layers and
// objects, shown on phones always and on the desktop only once the screen
// was touched, and hidden while a pad is played.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "display_game.hpp"
#include "player/touch_controls.hpp"

namespace hopland::test {
namespace {

const DisplayShape kPhone{"android", 2400, 1080};
const DisplayShape kDesktop{"other", 1280, 720};

std::filesystem::path rooms_dir() {
  return std::filesystem::path(HOPLAND_TEST_DIR).parent_path() / "data" / "rooms";
}

// Tutorial1 with its layers, and the objects in each, in the opposite
// order: the display set-up now comes after the player that makes the
// controls (or before, where it came after).
std::filesystem::path reversed_tutorial(const std::filesystem::path& dir) {
  std::ifstream in(rooms_dir() / "Tutorial1.tmj");
  nlohmann::json map = nlohmann::json::parse(in);
  auto& layers = map["layers"];
  std::reverse(layers.begin(), layers.end());
  for (auto& layer : layers)
    if (layer.contains("objects")) std::reverse(layer["objects"].begin(), layer["objects"].end());
  // the tilesets come along, as a room names them relative to itself
  std::filesystem::copy(
      rooms_dir() / "tilesets", dir / "tilesets",
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  const auto file = dir / "Tutorial1_reversed.tmj";
  std::ofstream(file) << map.dump();
  return file;
}

struct Placed {
  std::string type;
  double sx, sy, scale;
  bool operator==(const Placed&) const = default;
};

std::vector<Placed> placements(DisplayGame& g) {
  std::vector<Placed> out;
  for (ScreenControl* c : g.all_of<ScreenControl>())
    out.push_back({c->type_name(), c->sx, c->sy, c->scale});
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.type < b.type; });
  return out;
}

std::vector<std::pair<Key, Box>> areas(DisplayGame& g) {
  std::vector<std::pair<Key, Box>> out;
  for (const TouchArea& a : g.input().touch_areas()) out.emplace_back(a.key, a.area);
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.first < b.first; });
  return out;
}

TEST(ControlsPlacement, LayoutOrderDoesNotMoveTheControls) {
  DisplayGame as_laid_out(kPhone, "laid");
  DisplayGame reversed(kPhone, "reversed");
  ASSERT_TRUE(as_laid_out.start("Tutorial1"));
  ASSERT_TRUE(reversed.start_file("Tutorial1", reversed_tutorial(reversed.save_dir())));
  as_laid_out.frames(1);
  reversed.frames(1);
  ASSERT_DOUBLE_EQ(reversed.room().view.w, 640) << "the phone's view";
  const auto want = placements(as_laid_out);
  ASSERT_EQ(want.size(), 5u);
  EXPECT_EQ(placements(reversed), want);
  const auto want_areas = areas(as_laid_out);
  const auto got_areas = areas(reversed);
  ASSERT_EQ(got_areas.size(), want_areas.size());
  for (std::size_t i = 0; i < want_areas.size(); ++i) {
    EXPECT_EQ(got_areas[i].first, want_areas[i].first);
    EXPECT_DOUBLE_EQ(got_areas[i].second.left, want_areas[i].second.left);
    EXPECT_DOUBLE_EQ(got_areas[i].second.top, want_areas[i].second.top);
    EXPECT_DOUBLE_EQ(got_areas[i].second.right, want_areas[i].second.right);
    EXPECT_DOUBLE_EQ(got_areas[i].second.bottom, want_areas[i].second.bottom);
  }
  // and they are the phone's: the jump button near the 640-unit view's corner
  for (const Placed& p : want)
    if (p.type == "ButtonJump") {
      EXPECT_LT(p.sx, 640);
    }
}

// A view that changes size during the level takes its controls and their
// areas along.
TEST(ControlsPlacement, FollowTheViewWhenItChanges) {
  DisplayGame g(kPhone);
  ASSERT_TRUE(g.start("Tutorial1"));
  g.frames(1);
  View& v = g.room().view;
  v.w = 960;
  v.h = 432;
  g.frames(1);
  for (ScreenControl* c : g.all_of<ScreenControl>()) {
    EXPECT_LT(c->sx, 960);
    if (c->type_name() == "ButtonJump") {
      EXPECT_GT(c->sx, 640) << "moved with the right edge";
    }
  }
  for (const TouchArea& a : g.input().touch_areas()) EXPECT_LE(a.area.bottom, 432 + 1e-9);
}

// Which frame shows the controls: steps of what the player did last.
struct ShownCase {
  const char* name;
  DisplayShape shape;
  std::vector<InputSource> steps;
  bool shown;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class ControlsShown : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ControlsShown, AfterWhatThePlayerDidLast) {
  const ShownCase& c = GetParam();
  DisplayGame g(c.shape);
  ASSERT_TRUE(g.start("Tutorial1"));
  g.frames(1);
  Input& in = g.input();
  in.pad_connect(0, true);
  for (InputSource s : c.steps) {
    switch (s) {
      case InputSource::Finger:
        in.pointer_event(3, 640, 20, true, false);
        g.frames(1);
        in.pointer_event(3, 640, 20, false, true);
        break;
      case InputSource::Mouse:
        in.pointer_event(0, 640, 20, true, false, /*finger*/ false);
        g.frames(1);
        in.pointer_event(0, 640, 20, false, true, false);
        break;
      case InputSource::Keyboard:
        in.key_event(Key::Right, true);
        g.frames(1);
        in.key_event(Key::Right, false);
        break;
      case InputSource::Pad:
        in.pad_axis(0, 0.8);
        g.frames(1);
        in.pad_axis(0, 0);
        break;
      case InputSource::None:
        break;
    }
    g.frames(1);
  }
  g.frames(1);
  int drawn = 0;
  for (const DrawCmd& cmd : g.game().frame().screen)
    if (const auto* d = std::get_if<DrawSpriteCmd>(&cmd))
      if (g.game().sprites().get(d->sprite).name.rfind("button_", 0) == 0) ++drawn;
  EXPECT_EQ(drawn, c.shown ? 4 : 0);
  for (Control* b : g.all_of<Control>()) EXPECT_EQ(b->shown(), c.shown);
}

using S = InputSource;
INSTANTIATE_TEST_SUITE_P(
    Sources, ControlsShown,
    ::testing::Values(
        ShownCase{"desktop_untouched", kDesktop, {}, false},
        ShownCase{"desktop_touched", kDesktop, {S::Finger}, true},
        ShownCase{"desktop_keys_after_touch", kDesktop, {S::Finger, S::Keyboard}, false},
        ShownCase{"desktop_touch_after_keys", kDesktop, {S::Keyboard, S::Finger}, true},
        ShownCase{"desktop_mouse", kDesktop, {S::Mouse}, false},
        ShownCase{"desktop_pad_after_touch", kDesktop, {S::Finger, S::Pad}, false},
        ShownCase{"phone_untouched", kPhone, {}, true},
        ShownCase{"phone_keys", kPhone, {S::Keyboard}, true},
        ShownCase{"phone_pad", kPhone, {S::Pad}, false},
        ShownCase{"phone_touch_after_pad", kPhone, {S::Pad, S::Finger}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hopland::test
