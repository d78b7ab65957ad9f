#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace hopland {

// The shop's four pages. The shop switch picks outfits (hats, suits) or
// skills and powers; the tab picks the left or the right page of the pair.
enum class ShopPage { Hats, Suits, Skills, Powers };

[[nodiscard]] ShopPage page_of(int shop_switch, int tab);
// Rows a page shows: 6 hats, 5 suits, 3 skills, 7 powers.
[[nodiscard]] int row_count(ShopPage page);
// How far up the list of a page scrolls (the offset's lower limit); the
// skills page has none of its own.
[[nodiscard]] std::optional<double> scroll_limit(ShopPage page);
inline constexpr double kLimitOutsideShop = -780;

// --- the coin pages: hats, suits, powers ---
// The listed price of row `row` (0 for row 0, which is always free).
[[nodiscard]] double listed_price(ShopPage page, int row);
// The ownership key of the row; row 0 has none.
[[nodiscard]] std::optional<std::string_view> ownership_key(ShopPage page, int row);
// The key holding the page's selected row ("hat", "suit", "bullet").
[[nodiscard]] std::string_view selection_key(ShopPage page);
// The word of the purchase question: "hat", "suit", "power".
[[nodiscard]] std::string_view item_word(ShopPage page);
// "Do you want to buy this hat for 500 coins?"
[[nodiscard]] std::string purchase_question(ShopPage page, double price);

// --- the skills page ---
inline constexpr int kMaxSkillLevel = 6;
// Stars the next level costs: 2, 4 ... 12, and 0 at the top level.
[[nodiscard]] double skill_price(double level);
// The skill's key by its name "JUMP", "RUN" or "FIRE"; none for another.
[[nodiscard]] std::optional<std::string_view> skill_key(std::string_view text);
// Star slot i (1..3) of a skill level: 2 full, 1 half, 0 empty.
[[nodiscard]] int star_slot_fill(double level, int slot);

// Whole numbers as the shop shows them ("500", "0").
[[nodiscard]] std::string whole_number(double v);

}  // namespace hopland
