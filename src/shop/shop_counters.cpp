/*
 * Draws two balances, coins and stars, from copies read out of the save in step. Both use
 * draw_counter, and their shown tests never overlap: stars on the skills page, coins everywhere
 * else. A purchase therefore reaches the coin display at a later step without any call from the
 * buying code.
 */
#include "shop/shop_counters.hpp"

#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "platform/room.hpp"
#include "shop/shop_catalogue.hpp"
#include "shop/shop_page.hpp"
#include "shop/shop_text.hpp"

namespace hopland {

namespace {
constexpr double kNumberDx = 44;  // the number starts this far right of the picture
constexpr int kStarFull = 2;

void draw_counter(Canvas& canvas, const Instance& self, SpriteId picture, double frame,
                  double value) {
  // Without a picture the number still appears, at the same place.
  if (picture != kNoSprite)
    canvas.sprite(picture, frame, self.x, self.y, self.xscale, self.yscale, 0, kWhite, self.alpha);
  shop_text(canvas, kNumbersFont, whole_number(value), self.x + kNumberDx, self.y + 2, 1,
            HAlign::Left, VAlign::Middle, self.alpha);
}
}  // namespace

// --- CoinCounter ---

void CoinCounter::create() {
  if (sprite == kNoSprite) set_sprite("shop_coin");
  frame_speed = kFrameSpeed;
}

// Outside the shop page_shown is false for every page, so the coins show there too.
bool CoinCounter::shown() const { return !page_shown(room(), ShopPage::Skills); }

void CoinCounter::step() {
  SaveStore::Opening o(save_store(*this));
  money = o.read_number(save_key::money, 0);
}

void CoinCounter::draw(Canvas& canvas) {
  if (shown()) draw_counter(canvas, *this, sprite, frame, money);
}

// --- StarCounter ---

void StarCounter::create() {
  if (sprite == kNoSprite) set_sprite("shop_star");
  frame_speed = 0;
  frame = kStarFull;
}

bool StarCounter::shown() const { return page_shown(room(), ShopPage::Skills); }

void StarCounter::step() {
  // While hidden, the count keeps its last value and the save is not opened.
  if (!shown()) return;
  SaveStore::Opening o(save_store(*this));
  stars = o.read_number(save_key::stars, 0);
}

void StarCounter::draw(Canvas& canvas) {
  if (shown()) draw_counter(canvas, *this, sprite, kStarFull, stars);
}

}  // namespace hopland
