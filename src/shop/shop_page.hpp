#pragma once
#include <optional>

#include "frontend/button.hpp"
#include "platform/instance.hpp"
#include "shop/shop_catalogue.hpp"

namespace hopland {

class Room;

// The page the shop shows, from its two switches; none in a room without
// the shop switch (the counters and the scroller also stand in other rooms).
[[nodiscard]] std::optional<ShopPage> shop_page(const Room& room);
[[nodiscard]] bool page_shown(const Room& room, ShopPage page);

// Every row (buy buttons, hat, suit and power icons) back to its home
// height and the list to its top.
void reset_shop_list(Room& room);

// The shop switch: outfits (hats, suits) or skills and powers. Letting go
// flips it and keeps the tab, and the new page opens at its top.
class ShopChange final : public CommonButton {
 public:
  double shop = 0;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override;

 protected:
  void on_create() override;
  void on_release() override;
  [[nodiscard]] std::string fallback_label() const override { return "CHANGE"; }
};

// The tab bar (the layouts' ShopButton): a press right of its middle picks the right page of the
// pair, left of it the left one, and either press shows the list from its
// top (also a press on the tab already chosen). It draws the two labels of
// the current pair over everything.
class ShopTabBar final : public Instance {
 public:
  static constexpr double kDepth = -10'000;
  double tab = 0;
  void create() override;
  void touch_press(const Pointer& pointer) override;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override { v.field("tab", tab); }
};

// Leaves the shop: the character chosen in the preview becomes the player.
class ShopExit final : public CommonButton {
 protected:
  void on_create() override;
  void on_release() override;
  [[nodiscard]] std::string fallback_label() const override { return "BACK"; }
};

// In the shop, before or after DisplayInit: a phone or a tablet shows the
// whole 1280 × 720 shop at the display's shape, centred, with the backdrop
// beside or above and below it, rather than the 640-unit strip of a level.
class ShopDisplay final : public Instance {
 public:
  static constexpr double kShopW = 1280, kShopH = 720;
  void create() override;
  void draw(Canvas&) override {}
};

}  // namespace hopland
