/*
 * Sells or equips one row of whichever coin page is open. Each step reads balance, ownership and
 * selection from the save again, so the fields are only copies for drawing and comparing. A
 * release either selects at once or opens a question; the answer comes back later through
 * async_event, which pays, records ownership and selects. The numeric question fields mirror the
 * tickets, so show_tickets has to follow a change to a ticket.
 */
#include "shop/buy_button.hpp"

#include <cmath>

#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "platform/game.hpp"
#include "platform/room.hpp"
#include "shop/shop_page.hpp"
#include "shop/shop_player.hpp"
#include "shop/shop_scroll.hpp"
#include "shop/shop_text.hpp"

namespace hopland {

namespace {
constexpr double kCoinDx = -88;   // the coin icon, left on the button
constexpr double kPriceDx = -62;  // the price, after the coin
constexpr double kPriceDy = 2;
constexpr ShopPage kCoinPages[] = {ShopPage::Hats, ShopPage::Suits, ShopPage::Powers};
}  // namespace

void Buy::on_create() {
  set_sprite("shop_buy");
  frame_speed = 0;
  // pos is read when the countdown fires, so a value assigned after creation still decides the
  // place.
  set_countdown(kPlaceRow, 1);
}

void Buy::countdown(int i) {
  if (i == kPlaceRow) place_row(*this, pos);
}

bool Buy::hidden_on_page() const {
  const auto page = shop_page(room());
  return !page || *page == ShopPage::Skills || pos < 0 || pos >= row_count(*page);
}

double Buy::price_on(ShopPage page) const {
  const int row = static_cast<int>(pos);
  const auto key = ownership_key(page, row);
  // No key means row 0 or a row outside the page, and both list at 0. Hat row 2 costs 1000 until
  // its key reads 1 or more, then 0.
  if (!key) return row == 0 ? 0 : listed_price(page, row);
  SaveStore::Opening o(save_store(*this));
  return o.read_number(*key, 0) >= 1 ? 0 : listed_price(page, row);
}

void Buy::bring_up_to_date(ShopPage page) {
  price = price_on(page);
  SaveStore::Opening o(save_store(*this));
  money = o.read_number(save_key::money, 0);
  selected = o.read_number(selection_key(page), 0) == pos ? 1 : 0;
}

void Buy::step() {
  const auto page = shop_page(room());
  if (page && *page != ShopPage::Skills) bring_up_to_date(*page);
}

bool Buy::tap_counts() const {
  if (!list_still(room())) return false;
  // the finger that let go, or (keyboard, gamepad) the button itself
  double py = y;
  // Unless the button works in screen units, the view's top is added to the pointer's height. With
  // several released pointers the last in the list decides.
  for (const Pointer& p : input().pointers())
    if (p.released) py = touch_on_screen ? p.y : room().view.y + p.y;
  return py >= kWindowTop && py <= kWindowBottom;
}

void Buy::on_release() {
  const auto page = shop_page(room());
  if (!page || *page == ShopPage::Skills || !tap_counts()) return;
  // The save may have changed since the last step, so the comparison below needs fresh numbers.
  bring_up_to_date(*page);
  if (money >= price) {
    if (price == 0) {
      select(*page);
    } else {
      ticket(*page).ask(game().dialogs(), purchase_question(*page, price));
      show_tickets();
    }
  }
  refresh_preview();
}

void Buy::async_event(const AsyncEvent& event) {
  // Each page has its own ticket, so a yes that arrives after the player changed tabs still buys
  // on the page that asked.
  for (ShopPage page : kCoinPages) {
    const auto yes = ticket(page).answer(event);
    if (!yes) continue;
    if (*yes) buy(page);
    show_tickets();
    refresh_preview();
  }
}

void Buy::select(ShopPage page) {
  SaveStore::Opening o(save_store(*this));
  o.write_number(selection_key(page), pos);
}

void Buy::buy(ShopPage page) {
  // Priced afresh from the save: a row that became owned while the question was open costs 0 now.
  const double cost = price_on(page);
  {
    // This opening ends with the block, before select makes its own.
    SaveStore::Opening o(save_store(*this));
    money = o.read_number(save_key::money, 0);
    o.write_number(save_key::money, money - cost);
    if (auto key = ownership_key(page, static_cast<int>(pos))) o.write_number(*key, 1);
  }
  select(page);
}

void Buy::refresh_preview() {
  if (ShopPlayer* p = room().first_of<ShopPlayer>()) p->refresh();
}

QuestionTicket& Buy::ticket(ShopPage page) {
  switch (page) {
    case ShopPage::Suits:
      return suit_q_;
    case ShopPage::Powers:
      return power_q_;
    default:
      return hat_q_;
  }
}

void Buy::show_tickets() {
  hat_question = hat_q_.open() ? hat_q_.id() : -1;
  suit_question = suit_q_.open() ? suit_q_.id() : -1;
  power_question = power_q_.open() ? power_q_.id() : -1;
}

void Buy::draw(Canvas& canvas) {
  if (hidden_on_page()) return;
  // Selected is tested first, since a worn item that is owned also has price 0.
  frame = selected == 1 ? kSelected : price == 0 ? kOwned : kForSale;
  clip_row_to_room(canvas, room());
  draw_button(canvas);
  const double s = std::abs(xscale);
  const SpriteId coin = sprites().id("shop_coin");
  if (coin != kNoSprite)
    canvas.sprite(coin, 0, x + kCoinDx * s, y, kPriceScale * s, kPriceScale * s, 0, kWhite, alpha);
  shop_text(canvas, kNumbersFont, whole_number(price), x + kPriceDx * s, y + kPriceDy * s,
            kPriceScale * s, HAlign::Left, VAlign::Middle, alpha);
  canvas.unclip();
}

void Buy::fields(FieldVisitor& v) {
  AnimatedButton::fields(v);
  v.field("pos", pos);
  v.field("money", money);
  v.field("price", price);
  v.field("selected", selected);
  v.field("hat_question", hat_question);
  v.field("suit_question", suit_question);
  v.field("power_question", power_question);
}

}  // namespace hopland
