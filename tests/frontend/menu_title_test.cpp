// The main menu's rise: the title and the camera easing onto their places,
// the logo's play and rest, the drifting clouds, the character's outfit.
#include "frontend/menu_title.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "core/register_core_types.hpp"
#include "menu_room_world.hpp"

namespace hopland {
namespace {

using test::MenuRoomWorld;
using test::place;

// The number of frames sets how long the logo plays, and the origin is the middle of the picture:
// 620 / 2 = 310 and 210 / 2 = 105.
SpriteBank title_art(int frames) {
  SpriteBank bank;
  Sprite s;
  s.name = "menu_title";
  s.width = 620;
  s.height = 210;
  s.origin_x = 310;
  s.origin_y = 105;
  s.box = {0, 0, 620, 210};
  s.frames.resize(frames);
  bank.add(s);
  return bank;
}

TEST(Title, StartsAboveTheRoomWithTheCameraAScreenHigher) {
  MenuRoomWorld w;
  // Placed off centre on purpose: the title must ignore the layout's x of 123 and keep only its y,
  // as the place to come to rest.
  w.start("MenuRoom", {place("Title", 123, 118)});
  const Title* t = w.room().first_of<Title>();
  ASSERT_NE(t, nullptr);
  EXPECT_DOUBLE_EQ(t->x, 480) << "centred in the view";
  EXPECT_DOUBLE_EQ(t->target_y, 118);
  // Three tenths of the view's height above the room: -0.3 * 540 = -162.
  EXPECT_DOUBLE_EQ(t->y, -0.3 * 540);
  EXPECT_DOUBLE_EQ(w.room().view.y, -540);

  w.frames(1);
  // One frame covers 7% of the way left: 280 * 0.07 = 19.6, which brings the title to -142.4. The
  // camera covers a tenth of its own way, from -540 to -486.
  EXPECT_NEAR(t->y, -162 + (118 + 162) * 0.07, 1e-9);
  EXPECT_NEAR(w.room().view.y, -540 * 0.9, 1e-9);
}

TEST(Title, TitleAndCameraSnapOntoTheirPlaces) {
  MenuRoomWorld w;
  w.start("MenuRoom", {place("Title", 480, 118)});
  const Title* t = w.room().first_of<Title>();
  ASSERT_NE(t, nullptr);
  w.frames(300);
  // Exact comparison on purpose. Easing alone would still leave about 280 * 0.93^300, near 1e-7,
  // so only a final snap can pass.
  EXPECT_EQ(t->y, 118);
  EXPECT_EQ(w.room().view.y, 0);
}

TEST(Title, ReenteringTheMenuRisesAgain) {
  MenuRoomWorld w;
  const std::vector<PlacedObject> layout{place("Title", 480, 118)};
  w.start("MenuRoom", layout);
  w.frames(300);
  w.start("MenuRoom", layout);
  // Checked before stepping any frames: the camera had come to rest at 0, and starting the room
  // must lift it again.
  EXPECT_DOUBLE_EQ(w.room().view.y, -540);
  EXPECT_DOUBLE_EQ(w.room().first_of<Title>()->y, -162);
}

TEST(Title, PlaysThenRestsOnItsFirstPictureForThreeSeconds) {
  test::TestGame g([](TypeRegistry& t) { register_menu_types(t); }, title_art(4));
  RoomLayout l = test::layout(960, 540, {place("Title", 480, 118)});
  l.view.w = 960;
  l.view.h = 540;
  g.start(l);
  Title* t = g.room().first_of<Title>();
  ASSERT_NE(t, nullptr);
  EXPECT_DOUBLE_EQ(t->frame_speed, 0.5);
  // four pictures at half a picture a frame: the animation ends in frame 8
  int ended_at = -1;
  // Stops at the first frame where the picture stands still. If that does not come within twenty
  // frames, ended_at stays -1 and the check below fails.
  for (int f = 1; f <= 20 && ended_at < 0; ++f) {
    g.frames(1);
    if (t->frame_speed == 0) ended_at = f;
  }
  EXPECT_EQ(ended_at, 8);
  EXPECT_EQ(t->frame, 0);
  // One frame short of three seconds at sixty frames a second, so the logo must still rest; the
  // single frame after it is the 180th and sets it going.
  g.frames(3 * 60 - 1);
  EXPECT_EQ(t->frame_speed, 0);
  EXPECT_EQ(t->frame, 0);
  g.frames(1);
  EXPECT_DOUBLE_EQ(t->frame_speed, 0.5);
  g.frames(2);
  EXPECT_GT(t->frame, 0);
}

TEST(Cloud, KeepsASpeedAndSizeInRangeAndDriftsPastTheEdge) {
  MenuRoomWorld w;
  std::vector<PlacedObject> clouds;
  // Fifty clouds make it very likely that both directions turn up, and starting ten units from the
  // right edge lets them cross it soon.
  for (int i = 0; i < 50; ++i) clouds.push_back(place("Cloud", 950, 100));
  w.start("MenuRoom", clouds);
  bool some_right = false, some_left = false;
  for (Instance* c : w.room().all_of_type(w.t().game().types().of<Cloud>())) {
    EXPECT_GE(c->speed_x, -0.5);
    EXPECT_LE(c->speed_x, 0.5);
    EXPECT_GE(c->xscale, 0.6);
    EXPECT_LE(c->xscale, 1.0);
    EXPECT_EQ(c->xscale, c->yscale);
    some_right |= c->speed_x > 0.1;
    some_left |= c->speed_x < -0.1;
  }
  EXPECT_TRUE(some_right && some_left);
  // A cloud faster than 0.1 to the right moves over 60 units in 600 frames, from 950 past 1010, so
  // the limit of 1000 below is within reach.
  w.frames(600);
  double rightmost = 0;
  for (Instance* c : w.room().all_of_type(w.t().game().types().of<Cloud>()))
    rightmost = std::max(rightmost, c->x);
  EXPECT_GT(rightmost, 960 + 40) << "no wrapping at the room's edge";
}

TEST(MenuCharacter, WearsWhatTheSaveHolds) {
  MenuRoomWorld w;
  {
    SaveStore::Opening o(w.t().save());
    // Three different numbers, so that mixing up two of the keys would show.
    o.write_number(save_key::player, 3);
    o.write_number(save_key::hat, 2);
    o.write_number(save_key::suit, 4);
  }
  w.start("MenuRoom", {place("MenuCharacter", 100, 448)});
  const MenuCharacter* c = w.room().first_of<MenuCharacter>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->player, 3);
  EXPECT_EQ(c->hat, 2);
  EXPECT_EQ(c->suit, 4);
}

// A phone or a tablet shows the whole 960 x 540 menu at the display's
// shape, resting on the display's bottom edge, whichever of the display
// set-up and the menu's view comes first in the layout.
struct MenuFit {
  int display_w, display_h;
  bool display_init_first;
  // Only x, y, width and height are given in the cases; the port is checked against the display's
  // size instead.
  View want;
};

class MenuViewFit : public ::testing::TestWithParam<MenuFit> {};

TEST_P(MenuViewFit, ShowsTheWholeMenuAtTheDisplaysShape) {
  const MenuFit& c = GetParam();
  GameSetup setup;
  setup.platform.os = OsKind::Android;
  setup.platform.display_w = c.display_w;
  setup.platform.display_h = c.display_h;
  test::TestGame g(
      [](TypeRegistry& t) {
        register_core_types(t);
        register_menu_types(t);
      },
      {}, setup);
  std::vector<PlacedObject> objects{place("DisplayInit", 0, 0), place("MenuView", 0, 0)};
  // Swapping the two objects swaps the order in which the layout lists them, and the expected view
  // stays the same.
  if (!c.display_init_first) std::swap(objects[0], objects[1]);
  g.start(test::layout(960, 540, objects));
  // Read straight after start, with no further frames asked for, so the view must already fit by
  // then.
  const View& v = g.room().view;
  EXPECT_DOUBLE_EQ(v.w, c.want.w);
  EXPECT_DOUBLE_EQ(v.h, c.want.h);
  EXPECT_DOUBLE_EQ(v.x, c.want.x);
  EXPECT_DOUBLE_EQ(v.y, c.want.y);
  EXPECT_EQ(v.port_w, c.display_w);
  EXPECT_EQ(v.port_h, c.display_h);
}

// The long phone keeps the height of 540 and widens to 540 * 2400 / 1080 = 1200, with the extra
// 240 split evenly, hence x = -120. The tablet keeps the width of 960 and grows to 960 * 1536 /
// 2048 = 720; its bottom stays at 540, hence y = 540 - 720 = -180.
INSTANTIATE_TEST_SUITE_P(Shapes, MenuViewFit,
                         ::testing::Values(
                             // a long phone: the menu's full height, more backdrop at the sides
                             MenuFit{2400, 1080, true, View{-120, 0, 1200, 540}},
                             MenuFit{2400, 1080, false, View{-120, 0, 1200, 540}},
                             // 16:9: exactly the menu
                             MenuFit{1920, 1080, true, View{0, 0, 960, 540}},
                             // a 4:3 tablet: the menu's full width, more sky above it
                             MenuFit{2048, 1536, true, View{0, -180, 960, 720}},
                             MenuFit{2048, 1536, false, View{0, -180, 960, 720}}));

}  // namespace
}  // namespace hopland
