/*
 * Holds the shop's fixed numbers and words, and the small rules that turn a page and a row into a
 * price, a save key or a sentence. page_of maps the two shop controls to a page, which the other
 * page functions switch on. Nothing here opens the save: callers take a key and do that
 * themselves.
 */
#include "shop/shop_catalogue.hpp"

#include <array>
#include <cmath>

#include "core/save_keys.hpp"

namespace hopland {

namespace {
constexpr std::array<double, 6> kHatPrices{0, 500, 1000, 2000, 5000, 10000};
constexpr std::array<double, 5> kSuitPrices{0, 1000, 3000, 5000, 15000};
constexpr std::array<double, 7> kPowerPrices{0, 1000, 1000, 1000, 2000, 2000, 5000};

template <std::size_t N>
double price_in(const std::array<double, N>& prices, int row) {
  // A row outside the table costs 0 instead of reading past its end.
  return row >= 0 && row < static_cast<int>(N) ? prices[static_cast<std::size_t>(row)] : 0;
}
}  // namespace

ShopPage page_of(int shop_switch, int tab) {
  // Any non-zero value picks the second choice: 1 and 0 give Skills, 1 and 1 give Powers.
  if (shop_switch == 0) return tab == 0 ? ShopPage::Hats : ShopPage::Suits;
  return tab == 0 ? ShopPage::Skills : ShopPage::Powers;
}

// The counts for hats, suits and powers equal the lengths of the price tables. Change them
// together: ownership_key refuses rows at or beyond the count, so an added price alone gives an
// item without a key.
int row_count(ShopPage page) {
  switch (page) {
    case ShopPage::Hats:
      return 6;
    case ShopPage::Suits:
      return 5;
    case ShopPage::Skills:
      return 3;
    case ShopPage::Powers:
      return 7;
  }
  return 0;
}

std::optional<double> scroll_limit(ShopPage page) {
  switch (page) {
    case ShopPage::Hats:
      return -780;
    case ShopPage::Suits:
      return -600;
    case ShopPage::Powers:
      return -950;
    case ShopPage::Skills:
      return std::nullopt;
  }
  return std::nullopt;
}

double listed_price(ShopPage page, int row) {
  switch (page) {
    case ShopPage::Hats:
      return price_in(kHatPrices, row);
    case ShopPage::Suits:
      return price_in(kSuitPrices, row);
    case ShopPage::Powers:
      return price_in(kPowerPrices, row);
    case ShopPage::Skills:
      return 0;
  }
  return 0;
}

std::optional<std::string_view> ownership_key(ShopPage page, int row) {
  if (row < 1 || row >= row_count(page)) return std::nullopt;
  switch (page) {
    case ShopPage::Hats:
      return save_key::hat_owned(row);
    case ShopPage::Suits:
      return save_key::suit_owned(row);
    case ShopPage::Powers:
      return save_key::bullet_owned(row);
    case ShopPage::Skills:
      return std::nullopt;
  }
  return std::nullopt;
}

std::string_view selection_key(ShopPage page) {
  switch (page) {
    case ShopPage::Suits:
      return save_key::suit;
    case ShopPage::Powers:
      return save_key::bullet;
    default:
      return save_key::hat;
  }
}

std::string_view item_word(ShopPage page) {
  switch (page) {
    case ShopPage::Suits:
      return "suit";
    case ShopPage::Powers:
      return "power";
    default:
      return "hat";
  }
}

std::string purchase_question(ShopPage page, double price) {
  return "Do you want to buy this " + std::string(item_word(page)) + " for " + whole_number(price) +
         " coins?";
}

double skill_price(double level) {
  if (level >= kMaxSkillLevel) return 0;
  // Fractions are dropped and negatives count as 0: level 2.7 becomes 2 and costs 2 * 3 = 6 stars.
  const double l = std::max(0.0, std::floor(level));
  return 2 * (l + 1);
}

std::optional<std::string_view> skill_key(std::string_view text) {
  if (text == "JUMP") return save_key::jump_upgrade;
  if (text == "RUN") return save_key::run_upgrade;
  if (text == "FIRE") return save_key::fire_upgrade;
  return std::nullopt;
}

int star_slot_fill(double level, int slot) {
  // Each slot stands for two levels. At level 3, slot 1 is full (3 >= 2), slot 2 is half (3 >= 3
  // but not 4) and slot 3 is empty.
  if (level >= 2 * slot) return 2;
  if (level >= 2 * slot - 1) return 1;
  return 0;
}

// llround takes halves away from zero, so 2.5 shows as 3.
std::string whole_number(double v) { return std::to_string(std::llround(v)); }

}  // namespace hopland
