#pragma once
#include "platform/instance.hpp"
#include "shop/shop_catalogue.hpp"
#include "shop/shop_scroll.hpp"

namespace hopland {

// The pictures of the hat, suit and power rows. Each shows on its own page
// only, over the row's card; a press tries the item on in the preview
// (hats, suits) or only clicks (powers). Presses outside the list's window,
// where the row hides behind the frame, are not the row's.
class ShopIcon : public Instance, public ShopRow {
 public:
  static constexpr int kPlaceRow = 0;
  static constexpr double kWindowTop = 130, kWindowBottom = 540;
  // The row's card is drawn by its picture, whose round window is the card's origin.
  static constexpr double kCardDx = 0;

  void create() override;
  void countdown(int index) override;
  void touch_press(const Pointer& pointer) override;
  void draw(Canvas& canvas) override;

 protected:
  [[nodiscard]] virtual ShopPage page() const = 0;
  [[nodiscard]] virtual double index() const = 0;
  [[nodiscard]] virtual double extra_drop() const { return 0; }
  virtual void take_picture() {}
  virtual void try_on() {}
  virtual void draw_picture(Canvas& canvas) = 0;
  // The preview's character (1 when the room has no preview).
  [[nodiscard]] int character() const;
};

class Hat final : public ShopIcon {
 public:
  double hat = 0;
  void fields(FieldVisitor& v) override { v.field("hat", hat); }

 protected:
  [[nodiscard]] ShopPage page() const override { return ShopPage::Hats; }
  [[nodiscard]] double index() const override { return hat; }
  void try_on() override;
  void draw_picture(Canvas& canvas) override;
};

class Costume final : public ShopIcon {
 public:
  double suit = 0;
  void fields(FieldVisitor& v) override { v.field("suit", suit); }

 protected:
  [[nodiscard]] ShopPage page() const override { return ShopPage::Suits; }
  [[nodiscard]] double index() const override { return suit; }
  void try_on() override;
  void draw_picture(Canvas& canvas) override;
};

class Powers final : public ShopIcon {
 public:
  static constexpr double kDrop = 30;
  static constexpr double kFrameSpeed = 0.25;
  double bullet = 0;
  void fields(FieldVisitor& v) override { v.field("bullet", bullet); }

 protected:
  [[nodiscard]] ShopPage page() const override { return ShopPage::Powers; }
  [[nodiscard]] double index() const override { return bullet; }
  [[nodiscard]] double extra_drop() const override { return kDrop; }
  void take_picture() override;
  void draw_picture(Canvas& canvas) override;
};

}  // namespace hopland
