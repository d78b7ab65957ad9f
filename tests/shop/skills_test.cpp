// Skill upgrades with stars: the price, the balance, the top level.
#include <gtest/gtest.h>

#include "shop_world.hpp"

namespace hopland {
namespace {

using test::ShopWorld;

// A shop opened on the skills page with a given star balance and saved jump level. Both values are
// seeded before the room starts, so its objects are created with them already in the save.
struct Start {
  ShopWorld w;
  explicit Start(double stars, double jump) {
    w.seed(save_key::stars, stars);
    w.seed(save_key::jump_upgrade, jump);
    w.start();
    w.show(1, 0);
  }
};

// A level costs 2 + 2 * level stars: the first costs 2 and empties the balance, so the second tap,
// at a price of 4, must change nothing.
TEST(Skills, TwoStarsBuyTheFirstJumpLevelAndNoMore) {
  Start s(2, 0);
  Upgrade& jump = s.w.upgrade("JUMP");
  EXPECT_EQ(jump.price, 2);
  s.w.tap(jump);
  EXPECT_EQ(s.w.read(save_key::jump_upgrade), 1);
  EXPECT_EQ(s.w.read(save_key::stars), 0);
  EXPECT_TRUE(s.w.dialog_calls().empty()) << "skills are bought without a question";
  s.w.tap(jump);
  EXPECT_EQ(s.w.read(save_key::jump_upgrade), 1);
  EXPECT_EQ(s.w.read(save_key::stars), 0);
  EXPECT_EQ(s.w.upgrade("RUN").level, 0) << "only the tapped skill rises";
}

// Level 5 asks 2 + 2 * 5 = 12 stars, just one more than the balance.
TEST(Skills, ElevenStarsDoNotBuyLevelSix) {
  Start s(11, 5);
  EXPECT_EQ(s.w.upgrade("JUMP").price, 12);
  s.w.tap(s.w.upgrade("JUMP"));
  EXPECT_EQ(s.w.read(save_key::jump_upgrade), 5);
  EXPECT_EQ(s.w.read(save_key::stars), 11);
}

// With a price of 0 any balance would be enough, so the level itself has to stop the purchase.
TEST(Skills, TheTopLevelCostsNothingAndTappingChangesNothing) {
  Start s(50, 6);
  Upgrade& jump = s.w.upgrade("JUMP");
  EXPECT_EQ(jump.price, 0);
  s.w.tap(jump);
  EXPECT_EQ(s.w.read(save_key::jump_upgrade), 6);
  EXPECT_EQ(s.w.read(save_key::stars), 50);
  // The display is a separate object from the button, so its level is checked on its own.
  ShopUpgrade* display = nullptr;
  for (ShopUpgrade* d : s.w.all<ShopUpgrade>())
    if (d->text == "JUMP") display = d;
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->level, 6);
  // Six levels over three slots give two per slot, so at the top each slot reads 2.
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(star_slot_fill(display->level, slot), 2);
}

// A save edited by hand: a level beyond the top is the top, one below the
// bottom is the bottom, and neither buys anything or overflows a cast.
TEST(Skills, LevelsOutsideTheirRangeReadAsTheNearestEnd) {
  // The third pair covers a fraction: 2.5 reads as level 2, priced at 2 + 2 * 2 = 6.
  for (const auto& [saved, level] :
       {std::pair{1e300, 6.0}, std::pair{-1e300, 0.0}, std::pair{2.5, 2.0}}) {
    Start s(50, saved);
    Upgrade& jump = s.w.upgrade("JUMP");
    EXPECT_EQ(jump.level, level) << saved;
    EXPECT_EQ(jump.price, level == 6 ? 0 : 2 + 2 * level) << saved;
  }
}

// Reading back -999, the fallback of read(), shows that the tap left no fire level in the save at
// all.
TEST(Skills, UpgradesTakeTapsOnlyOnTheSkillsPage) {
  ShopWorld w;
  w.seed(save_key::stars, 10);
  w.start();  // the hats page
  w.tap(w.upgrade("FIRE"));
  EXPECT_EQ(w.read(save_key::fire_upgrade), -999);
  EXPECT_EQ(w.read(save_key::stars), 10);
}

TEST(Skills, TheStarCounterShowsOnlyOnTheSkillsPageAndTheCoinsEverywhereElse) {
  ShopWorld w;
  w.seed(save_key::stars, 7);
  w.seed(save_key::money, 120);
  w.start();
  auto& coins = w.first<CoinCounter>();
  auto& stars = w.first<StarCounter>();
  EXPECT_TRUE(coins.shown());
  EXPECT_FALSE(stars.shown());
  EXPECT_EQ(coins.money, 120);
  w.show(1, 0);
  EXPECT_FALSE(coins.shown());
  EXPECT_TRUE(stars.shown());
  EXPECT_EQ(stars.stars, 7);
  // Tab 1 under the same switch setting is not the skills page, so the coins return.
  w.show(1, 1);
  EXPECT_TRUE(coins.shown());
}

}  // namespace
}  // namespace hopland
