#pragma once
#include <optional>

#include "frontend/button.hpp"
#include "services/async_tickets.hpp"
#include "shop/shop_catalogue.hpp"
#include "shop/shop_scroll.hpp"

namespace hopland {

// The buy button of row `pos` on the hats, suits and powers pages. It shows
// the row's price (0 once owned) and whether the row is for sale, owned or
// worn. A tap selects a free or owned item, or asks whether to buy it; a
// yes pays, marks it owned and selects it. With too few coins nothing
// happens. A tap counts only when the list stood still since the press and
// the finger is inside the list's window.
class Buy final : public ScrollButton, public ShopRow {
 public:
  static constexpr int kPlaceRow = 0;
  static constexpr double kWindowTop = 130, kWindowBottom = 540;
  static constexpr double kPriceScale = 0.7;
  enum Look { kForSale = 0, kOwned = 1, kSelected = 2 };

  double pos = 0;
  double money = 0, price = 0;
  double selected = 0;  // 1 when the row is the item worn
  // Ids of the open questions, one per page (-1: none).
  double hat_question = -1, suit_question = -1, power_question = -1;

  void countdown(int index) override;
  void step() override;
  void async_event(const AsyncEvent& event) override;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override;

  // The row's price on `page` as the save stands.
  [[nodiscard]] double price_on(ShopPage page) const;

 protected:
  void on_create() override;
  void on_release() override;
  [[nodiscard]] bool hidden_on_page() const override;
  [[nodiscard]] std::string fallback_label() const override { return "BUY"; }

 private:
  [[nodiscard]] bool tap_counts() const;
  void bring_up_to_date(ShopPage page);
  void select(ShopPage page);
  void buy(ShopPage page);
  void refresh_preview();
  QuestionTicket& ticket(ShopPage page);
  void show_tickets();
  QuestionTicket hat_q_, suit_q_, power_q_;
};

}  // namespace hopland
