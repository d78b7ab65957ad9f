/*
 * Decides which of the four pages is open and runs the controls that change it. The state lives in
 * the room's ShopChange (shop) and ShopTabBar (tab); shop_page combines them on each call, so a
 * change is seen at once by whoever asks next. Both controls reset the list, because the pages
 * share one scroller. Leaving saves the previewed character and starts the move to the menu.
 */
#include "shop/shop_page.hpp"

#include "core/mobile_display.hpp"
#include "core/room_catalogue.hpp"
#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "core/transition.hpp"
#include "platform/game.hpp"
#include "platform/room.hpp"
#include "services/modal_stack.hpp"
#include "shop/shop_icons.hpp"
#include "shop/shop_player.hpp"
#include "shop/shop_scroll.hpp"
#include "shop/shop_text.hpp"

namespace hopland {

namespace {
constexpr const char* kTabLabels[2][2] = {{"HATS", "SUITS"}, {"SKILLS", "POWERS"}};
// Where each label stands from the tab bar's middle.
constexpr double kLabelDx = 150;
constexpr double kLabelScale = 0.8;
// The shop switch's label says where it leads.
constexpr const char* kChangeLabels[2] = {"SKILLS", "OUTFITS"};
}  // namespace

std::optional<ShopPage> shop_page(const Room& room) {
  const ShopChange* change = room.first_of<ShopChange>();
  // A room without a ShopChange is not a shop; a missing tab bar only means the left page.
  if (!change) return std::nullopt;
  const ShopTabBar* tabs = room.first_of<ShopTabBar>();
  return page_of(change->shop == 0 ? 0 : 1, tabs && tabs->tab != 0 ? 1 : 0);
}

bool page_shown(const Room& room, ShopPage page) {
  const auto p = shop_page(room);
  return p && *p == page;
}

void reset_shop_list(Room& room) {
  if (Scroll* s = room.first_of<Scroll>()) s->reset();
  // Rows have their own positions, so they are sent home separately from the scroller.
  for (const ShopRowRef& r : shop_rows(room)) r.row->go_home(*r.inst);
}

// --- ShopChange ---

void ShopChange::on_create() {
  set_sprite("shop_change");
  frame_speed = 0;
}

void ShopChange::on_release() {
  shop = shop == 0 ? 1 : 0;
  reset_shop_list(room());
}

void ShopChange::draw(Canvas& canvas) {
  frame = shop == 0 ? 0 : 1;
  draw_button(canvas);
  const double s = std::abs(xscale);
  // the label stands right of the button's hat or star, clear of it
  shop_text(canvas, kMainFont, kChangeLabels[shop == 0 ? 0 : 1], x + 50 * s, y, 0.64 * s);
}

void ShopChange::fields(FieldVisitor& v) {
  AnimatedButton::fields(v);
  v.field("shop", shop);
}

// --- ShopTabBar ---

void ShopTabBar::create() {
  if (sprite == kNoSprite) set_sprite("shop_tabs");
  // Without a picture the box is set by hand, 600 by 80 units, so that the tabs can still be
  // pressed; draw fills this box.
  if (sprite == kNoSprite) local_box = Box{-300, -40, 300, 40};
  frame_speed = 0;
}

void ShopTabBar::touch_press(const Pointer& pointer) {
  if (input_blocked(*this)) return;
  const double px = touch_on_screen ? pointer.x : room().view.x + pointer.x;
  // A press exactly on the middle picks the left tab. The reset follows even when the tab stays
  // the same.
  tab = px > x ? 1 : 0;
  reset_shop_list(room());
}

void ShopTabBar::draw(Canvas& canvas) {
  // The bool serves as the first index of kTabLabels: 1 for skills and powers, 0 for outfits and
  // outside a shop.
  const int pair = page_shown(room(), ShopPage::Skills) || page_shown(room(), ShopPage::Powers);
  const int chosen = tab != 0 ? 1 : 0;
  if (sprite != kNoSprite) {
    canvas.sprite(sprite, chosen, x, y, xscale, yscale, 0, kWhite, alpha);
  } else {
    canvas.rect(box(), Color{255, 244, 220}, alpha);
  }
  for (int side = 0; side < 2; ++side) {
    const double lx = x + (side == 0 ? -kLabelDx : kLabelDx);
    // the chosen tab stands a little taller
    const double ly = y + (side == chosen ? 2 : 8);
    shop_text(canvas, kMainFont, kTabLabels[pair][side], lx, ly, kLabelScale, HAlign::Center,
              VAlign::Middle, side == chosen ? alpha : alpha * 0.8);
  }
}

// --- ShopExit ---

void ShopExit::on_create() {
  set_sprite("shop_exit");
  goes_back = 1;
}

void ShopExit::on_release() {
  // A second tap while a transition exists must not start another.
  if (room().exists(Kind::Transition)) return;
  if (const ShopPlayer* preview = room().first_of<ShopPlayer>()) {
    // The opening ends with this block, so the character is written before the transition is
    // created.
    SaveStore::Opening o(save_store(*this));
    o.write_number(save_key::player, preview->player);
  }
  room().create<Transition>(x, y).rm = named_room::kMenu;
}

// --- ShopDisplay ---

void ShopDisplay::create() {
  const PlatformInfo& p = game().platform();
  if (!p.is_phone()) return;
  fit_layout_to_display(room(), p, kShopW, kShopH, LayoutAnchor::Middle);
}

}  // namespace hopland
