#include "services/services_screen_panel.hpp"

#include <algorithm>

namespace hopland {

namespace {
constexpr Color kBarBack{20, 30, 60};
constexpr Color kBarFill{240, 190, 60};
constexpr Color kBarDone{110, 200, 90};
constexpr int kRowsPerColumn = 7;

Box screen_card(double w, double h) { return panel_style::card(w, h, 0.92, 0.9); }
}  // namespace

std::vector<PanelButton> ServicesScreenPanel::buttons(double w, double h) const {
  return {{"Close", panel_style::button_row(screen_card(w, h), 1)[0]}};
}

void ServicesScreenPanel::draw(Canvas& c, double w, double h) const {
  const Box card = screen_card(w, h);
  panel_style::draw_card(c, w, h, card);
  const double head_h = card.height() * 0.14;
  c.shadowed_text(panel_style::kFont, heading_, (card.left + card.right) / 2,
                  card.top + head_h / 2 + 4, HAlign::Center, VAlign::Middle, 1, 1.0);

  const double list_top = card.top + head_h + 4;
  const double list_bottom = panel_style::button_row(card, 1)[0].top - 8;
  const int columns = rows_.size() > static_cast<std::size_t>(kRowsPerColumn) ? 2 : 1;
  const double col_w = (card.width() - 24) / columns;
  const double row_h = (list_bottom - list_top) / kRowsPerColumn;
  const double text_scale = std::min(0.6, row_h / 40);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const Row& r = rows_[i];
    const int col = static_cast<int>(i) / kRowsPerColumn;
    const int row = static_cast<int>(i) % kRowsPerColumn;
    const double left = card.left + 12 + col * col_w;
    const double right = left + col_w - 12;
    const double top = list_top + row * row_h;
    c.shadowed_text(panel_style::kFont, r.title, left, top + row_h * 0.05, HAlign::Left,
                    VAlign::Top, 1, text_scale);
    c.shadowed_text(panel_style::kFont, r.value, right, top + row_h * 0.05, HAlign::Right,
                    VAlign::Top, 1, text_scale);
    const Box bar{left, top + row_h * 0.68, right, top + row_h * 0.86};
    c.rect(bar, kBarBack);
    const double p = std::clamp(r.progress, 0.0, 1.0);
    if (p > 0) c.rect({bar.left, bar.top, bar.left + bar.width() * p, bar.bottom}, p >= 1 ? kBarDone : kBarFill);
  }
}

}  // namespace hopland
