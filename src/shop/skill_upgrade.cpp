#include "shop/skill_upgrade.hpp"

#include <cmath>
#include <utility>

#include "core/save_access.hpp"
#include "core/save_indices.hpp"
#include "core/save_keys.hpp"
#include "platform/room.hpp"
#include "shop/shop_catalogue.hpp"
#include "shop/shop_page.hpp"
#include "shop/shop_scroll.hpp"
#include "shop/shop_text.hpp"

namespace hopland {

namespace {
// The star frames of the shop sheet's star: empty, half, full.
constexpr int kStarFull = 2;
constexpr double kPriceScale = 0.5;
// The price's heavy digits fill the star; the ring around them is plum.
constexpr double kPriceFontRatio = 1.1;
constexpr double kPriceRing = 2.5;
constexpr Color kPriceRingColour{43, 29, 46};
// The skill's name at this share of the shop's text size fits the list
// panel beside its first star, "JUMP" too.
constexpr double kNameScale = 0.74;
constexpr double kSlotScale = 0.8;
}  // namespace

double read_skill_level(const Instance& self, const std::string& text) {
  const auto key = skill_key(text);
  if (!key) return 0;
  SaveStore::Opening o(save_store(self));
  return read_index(o, saved_index::skill(*key));
}

// --- Upgrade ---

void Upgrade::on_create() {
  set_sprite("shop_upgrade");
  frame_speed = 0;
}

bool Upgrade::takes_input() const { return visible && page_shown(room(), ShopPage::Skills); }

void Upgrade::bring_up_to_date() {
  level = read_skill_level(*this, text);
  price = skill_price(level);
}

void Upgrade::step() { bring_up_to_date(); }

void Upgrade::on_release() {
  if (!page_shown(room(), ShopPage::Skills) || !list_still(room())) return;
  const auto key = skill_key(text);
  if (!key) return;
  bring_up_to_date();
  SaveStore::Opening o(save_store(*this));
  const double stars = o.read_number(save_key::stars, 0);
  if (price == 0 || stars < price) return;
  o.write_number(*key, level + 1);
  o.write_number(save_key::stars, stars - price);
  level += 1;
  price = skill_price(level);
}

void Upgrade::draw(Canvas& canvas) {
  if (!page_shown(room(), ShopPage::Skills)) return;
  draw_button(canvas);
  const double sx = x + kStarDx;
  const SpriteId star = sprites().id("shop_star");
  if (star != kNoSprite) canvas.sprite(star, kStarFull, sx, y, 1, 1, 0, kWhite, alpha);
  // white in the heavy numbers font, ringed in plum so it reads on the
  // yellow star, over a dark grey copy 2 units lower
  const double s = kPriceScale * kShopTextScale * kPriceFontRatio;
  const std::string p = whole_number(price);
  canvas.text(kNumbersFont, p, sx, y + 2 + kPriceRing, HAlign::Center, VAlign::Middle, kShopShadow,
              alpha, s);
  for (const auto& [dx, dy] :
       {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}})
    canvas.text(kNumbersFont, p, sx + dx * kPriceRing, y + dy * kPriceRing, HAlign::Center,
                VAlign::Middle, kPriceRingColour, alpha, s);
  canvas.text(kNumbersFont, p, sx, y, HAlign::Center, VAlign::Middle, kWhite, alpha, s);
}

void Upgrade::fields(FieldVisitor& v) {
  AnimatedButton::fields(v);
  v.field("text", text);
  v.field("level", level);
  v.field("price", price);
}

// --- ShopUpgrade ---

void ShopUpgrade::step() { level = read_skill_level(*this, text); }

void ShopUpgrade::draw(Canvas& canvas) {
  if (!page_shown(room(), ShopPage::Skills)) return;
  canvas.text(kMainFont, text, x, y, HAlign::Center, VAlign::Middle, kNameColour, alpha,
              kShopTextScale * kNameScale);
  const SpriteId star = sprites().id("shop_star");
  for (int i = 1; i <= 3; ++i) {
    const double sx = x + kSlotDx[i - 1];
    if (star != kNoSprite) {
      canvas.sprite(star, star_slot_fill(level, i), sx, y, kSlotScale, kSlotScale, 0, kWhite,
                    alpha);
    } else {
      const Box b{sx - 20, y - 20, sx + 20, y + 20};
      canvas.rect(b, star_slot_fill(level, i) == 0 ? Color{120, 120, 120} : Color{255, 210, 63},
                  alpha);
    }
  }
}

void ShopUpgrade::fields(FieldVisitor& v) {
  v.field("text", text);
  v.field("level", level);
}

}  // namespace hopland
