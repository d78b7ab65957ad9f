// The list's scroller and the pages: rows 200 units apart, drags, flings
// that stop dead at the ends, the left half that does not scroll, and the
// switches that show a page from its top.
#include <gtest/gtest.h>

#include <string>

#include "shop_world.hpp"
#include "support/headless_run.hpp"

namespace hopland {
namespace {

using test::ShopWorld;

TEST(ShopList, RowsStand200UnitsApartPowersThirtyLower) {
  ShopWorld w;
  w.start();
  for (Buy* b : w.all<Buy>()) EXPECT_EQ(b->y, test::kRowY + 200 * b->pos) << b->pos;
  for (Hat* h : w.all<Hat>()) EXPECT_EQ(h->y, test::kRowY + 200 * h->hat);
  for (Powers* p : w.all<Powers>()) EXPECT_EQ(p->y, test::kRowY - 30 + 200 * p->bullet + 30);
}

TEST(ShopList, ADragMovesTheListAsFarAsTheFinger) {
  ShopWorld w;
  w.start();
  w.drag(1000, 500, 380, 6, /*lift*/ false);
  EXPECT_EQ(w.scroll().offset, -120);
  EXPECT_EQ(w.scroll().drag, 1);
  EXPECT_EQ(w.buy(1).y, test::kRowY + 200 - 120);
  EXPECT_EQ(w.scroll().momentum, 2);  // a 20-unit move a frame
  EXPECT_EQ(w.scroll().dir, -1);
}

// On a phone whose display is far larger than the shop's view, in the
// game's own runner: the rows still move exactly as far as the finger.
TEST(ShopList, OnAPhoneTheListFollowsTheFingerUnitForUnit) {
  std::string script = "30 pointer 1000 500 down 1\n";
  for (int i = 1; i <= 6; ++i)
    script +=
        std::to_string(30 + i) + " pointer 1000 " + std::to_string(500 - 20 * i) + " move 1\n";
  const auto frames =
      test::run_headless("ShopRoom", 40, script, "--os android --display 2400x1080");
  ASSERT_EQ(frames.size(), 40u);
  const auto row_y = [&](int frame) {
    for (const auto& i : frames[frame]["instances"])
      if (i["type"] == "Buy" && i["fields"]["pos"] == 1) return i["y"].get<double>();
    return -1.0;
  };
  EXPECT_EQ((*test::dumped(frames[38], "Scroll"))["fields"]["offset"], -120);
  EXPECT_EQ(row_y(38), row_y(28) - 120);
}

TEST(ShopList, AFlingSlowsByOneAFrame) {
  ShopWorld w;
  w.start();
  w.drag(1000, 500, 300, 4);  // 50 a frame: momentum 5
  const double after = w.scroll().offset;
  w.frames(10);
  EXPECT_EQ(w.scroll().offset, after - (5 + 4 + 3 + 2 + 1));
  EXPECT_EQ(w.scroll().momentum, 0);
}

TEST(ShopList, AFlingThatReachesTheLimitStopsThereAtOnce) {
  ShopWorld w;
  w.start();
  w.drag(1000, 700, 100, 3);  // 200 a frame: -600, momentum 20
  EXPECT_EQ(w.scroll().offset, -600);
  w.frames(60);
  EXPECT_EQ(w.scroll().offset, -780);  // the hats page's limit
  EXPECT_EQ(w.scroll().momentum, 0);
  EXPECT_EQ(w.buy(5).y, test::kRowY + 1000 - 780);
  // and back down: the top is 0 (the room is as tall as the view)
  w.drag(1000, 100, 700, 2);
  w.frames(60);
  EXPECT_EQ(w.scroll().offset, 0);
  EXPECT_EQ(w.buy(0).y, test::kRowY);
}

TEST(ShopList, EachPageHasItsOwnLimitAndTheSkillsPageKeepsTheLast) {
  struct Case {
    int shop, tab;
    double limit;
  };
  const Case cases[] = {{0, 0, -780}, {0, 1, -600}, {1, 1, -950}};
  for (const Case& c : cases) {
    ShopWorld w;
    w.start();
    w.show(c.shop, c.tab);
    w.drag(1000, 700, 0, 1);
    w.drag(1000, 700, 0, 1);
    w.frames(60);
    EXPECT_EQ(w.scroll().offset, c.limit) << c.shop << c.tab;
    w.show(1, 0);
    EXPECT_EQ(w.scroll().limit, c.limit) << "skills keep the limit of " << c.shop << c.tab;
  }
}

TEST(ShopList, TheLeftHalfDoesNotScrollAndPausesAFling) {
  ShopWorld w;
  w.start();
  w.drag(300, 500, 300, 4);
  EXPECT_EQ(w.scroll().offset, 0);
  // a fling on the right, then the pointer goes over the preview
  w.drag(1000, 500, 300, 4, /*lift*/ true);
  const double flying = w.scroll().offset;
  ASSERT_GT(w.scroll().momentum, 0);
  w.game().input().pointer_event(2, 300, 400, true, false);
  w.frames(5);
  EXPECT_EQ(w.scroll().offset, flying) << "paused while the pointer is on the left";
  w.game().input().pointer_event(2, 300, 400, false, true);
  w.frames(1);
  w.game().input().pointer_event(3, 1000, 400, true, false);
  w.frames(1);
  EXPECT_LT(w.scroll().offset, flying) << "goes on once it is back on the right";
}

TEST(ShopList, SwitchingPageOrPressingTheSameTabShowsTheTop) {
  ShopWorld w;
  w.start();
  w.drag(1000, 600, 300, 3);
  w.frames(30);
  ASSERT_LT(w.scroll().offset, -300);
  w.tap_at(700, 72);  // the hats tab, already chosen
  EXPECT_EQ(w.scroll().offset, 0);
  EXPECT_EQ(w.buy(2).y, test::kRowY + 400);
  EXPECT_EQ(shop_page(w.room()), ShopPage::Hats);
  w.drag(1000, 600, 300, 3);
  w.frames(30);
  w.tap_at(880, 630);  // the shop switch keeps the tab: the skills page
  EXPECT_EQ(shop_page(w.room()), ShopPage::Skills);
  EXPECT_EQ(w.scroll().offset, 0);
  for (Hat* h : w.all<Hat>()) EXPECT_EQ(h->y, test::kRowY + 200 * h->hat);
  w.tap_at(1240, 72);
  EXPECT_EQ(shop_page(w.room()), ShopPage::Powers);
  w.tap_at(880, 630);
  EXPECT_EQ(shop_page(w.room()), ShopPage::Suits);
}

TEST(ShopList, IconsTakePressesOnlyOnTheirOwnPage) {
  ShopWorld w;
  w.start();
  Costume* santa = nullptr;
  for (Costume* c : w.all<Costume>())
    if (c->suit == 1) santa = c;
  ASSERT_NE(santa, nullptr);
  w.tap(*santa);  // the hats page: the suit is not there
  EXPECT_EQ(w.preview().suit, 0);
  w.show(0, 1);
  w.tap(*santa);
  EXPECT_EQ(w.preview().suit, 1);
}

// The scroller and the list's reset move every row far in one go; a query
// made at once, before the rows' own next update, finds each where it now
// stands.
TEST(ShopList, RowsMovedFarAreFoundWhereTheyStand) {
  ShopWorld w;
  w.start();
  Buy& row = w.buy(1);
  const auto found_at_its_middle = [&] {
    const Box b = row.box();
    return w.room().at_point(Kind::Button, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
  };
  w.scroll().move_to(-600);
  ASSERT_EQ(row.y, test::kRowY + 200 - 600);
  EXPECT_EQ(found_at_its_middle(), &row);
  reset_shop_list(w.room());
  ASSERT_EQ(row.y, test::kRowY + 200);
  EXPECT_EQ(found_at_its_middle(), &row);
}

}  // namespace
}  // namespace hopland
