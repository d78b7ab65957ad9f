// The shop's tables: prices and their ownership keys, skill prices and the
// star slots, the purchase question, the page limits.
#include <gtest/gtest.h>

#include "core/save_keys.hpp"
#include "shop/shop_catalogue.hpp"

namespace hopland {
namespace {

TEST(ShopCatalogue, PricesAndOwnershipKeysPairUpRowByRow) {
  struct Case {
    ShopPage page;
    int row;
    double price;
    const char* key;
  };
  // The key is what a save stores, so the crossed names of powers 2 and 4 have to stay: swapping
  // them would turn a kunai already bought into a tennis ball.
  const Case cases[] = {
      {ShopPage::Hats, 1, 500, "classic hat"}, {ShopPage::Hats, 5, 10000, "samurai hat"},
      {ShopPage::Suits, 1, 1000, "santa"},     {ShopPage::Suits, 4, 15000, "samurai"},
      {ShopPage::Powers, 2, 1000, "kunai"},   // the tennis ball, under the kunai's name
      {ShopPage::Powers, 4, 2000, "tennis"},  // the kunai, under the tennis ball's name
      {ShopPage::Powers, 6, 5000, "plasma"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(listed_price(c.page, c.row), c.price) << c.key;
    // Ends the test on a missing key, which the next line would otherwise dereference.
    ASSERT_TRUE(ownership_key(c.page, c.row)) << c.key;
    EXPECT_EQ(*ownership_key(c.page, c.row), c.key);
  }
  // Skills are left out because they are priced by level through skill_price, not by row.
  for (ShopPage p : {ShopPage::Hats, ShopPage::Suits, ShopPage::Powers}) {
    EXPECT_EQ(listed_price(p, 0), 0);
    EXPECT_FALSE(ownership_key(p, 0)) << "row 0 is free and needs no key";
    // Rows count from 0, so row_count is the first index past the end: 6 for hats, whose last row
    // is 5.
    EXPECT_FALSE(ownership_key(p, row_count(p))) << "no row past the page's last";
  }
}

TEST(ShopCatalogue, PurchaseQuestionsNameTheItemAndTheWholePrice) {
  EXPECT_EQ(purchase_question(ShopPage::Hats, 500), "Do you want to buy this hat for 500 coins?");
  // The price must appear as plain digits, with no decimals, separator or exponent.
  EXPECT_EQ(purchase_question(ShopPage::Suits, 15000),
            "Do you want to buy this suit for 15000 coins?");
  EXPECT_EQ(purchase_question(ShopPage::Powers, 2000),
            "Do you want to buy this power for 2000 coins?");
}

TEST(ShopCatalogue, SkillPricesRiseByTwoStarsToFortyTwoInAll) {
  double total = 0;
  for (int level = 0; level < kMaxSkillLevel; ++level) {
    // Levels 0 to 5 cost 2, 4, 6, 8, 10 and 12 stars, which add up to 42.
    EXPECT_EQ(skill_price(level), 2 * (level + 1));
    total += skill_price(level);
  }
  EXPECT_EQ(total, 42);
  // At the top level a price of 0 means there is nothing left to buy, not a free upgrade.
  EXPECT_EQ(skill_price(6), 0);
  EXPECT_EQ(skill_price(9), 0) << "a save beyond the top level buys nothing";
  EXPECT_EQ(*skill_key("JUMP"), save_key::jump_upgrade);
  EXPECT_EQ(*skill_key("RUN"), save_key::run_upgrade);
  EXPECT_EQ(*skill_key("FIRE"), save_key::fire_upgrade);
  EXPECT_FALSE(skill_key("SWIM"));
}

// Each slot stands for two levels, so its fill is level - 2 * (slot - 1), held between 0 and 2.
// Level 3 gives 3, 1 and -1, hence full, half and empty.
TEST(ShopCatalogue, StarSlotsShowFullHalfAndEmpty) {
  // level -> slots 1..3 (2 full, 1 half, 0 empty)
  const int expected[7][3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0},
                              {2, 2, 0}, {2, 2, 1}, {2, 2, 2}};
  for (int level = 0; level <= 6; ++level)
    for (int slot = 1; slot <= 3; ++slot)
      EXPECT_EQ(star_slot_fill(level, slot), expected[level][slot - 1])
          << "level " << level << " slot " << slot;
}

TEST(ShopCatalogue, PagesByTheirTwoSwitchesWithRowsAndLimits) {
  // The first switch picks the shop and the second the tab, so flipping the shop keeps the tab:
  // suits lead to powers.
  EXPECT_EQ(page_of(0, 0), ShopPage::Hats);
  EXPECT_EQ(page_of(0, 1), ShopPage::Suits);
  EXPECT_EQ(page_of(1, 0), ShopPage::Skills);
  EXPECT_EQ(page_of(1, 1), ShopPage::Powers);
  EXPECT_EQ(row_count(ShopPage::Hats), 6);
  EXPECT_EQ(row_count(ShopPage::Suits), 5);
  EXPECT_EQ(row_count(ShopPage::Skills), 3);
  EXPECT_EQ(row_count(ShopPage::Powers), 7);
  // Limits are negative because the list moves up. Hats stop at -780, which leaves row 5, 1000
  // units down the list, 220 below the first row's starting place.
  EXPECT_EQ(*scroll_limit(ShopPage::Hats), -780);
  EXPECT_EQ(*scroll_limit(ShopPage::Suits), -600);
  EXPECT_EQ(*scroll_limit(ShopPage::Powers), -950);
  // No value here means the scroller keeps the limit of the page shown before, so callers must
  // check before dereferencing.
  EXPECT_FALSE(scroll_limit(ShopPage::Skills));
}

}  // namespace
}  // namespace hopland
