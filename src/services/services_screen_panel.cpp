/*
 * Lays out and paints a list of titled progress bars on a card. Buttons, row places and drawing
 * all start from screen_card, so what is drawn and what can be pressed line up as long as callers
 * pass the same w and h. Positions are worked out in card units and converted last, through card.x
 * and card.y.
 */
#include "services/services_screen_panel.hpp"

#include <algorithm>
#include <cctype>

namespace hopland {

namespace {
constexpr Color kBarBack{238, 217, 180};
constexpr Color kBarFill{255, 210, 63};
constexpr Color kBarDone{108, 198, 68};
constexpr int kRowsPerColumn = 7;
// The screen's card picture and the list on it, in the card's units.
constexpr double kCardW = 600, kCardH = 340;
constexpr double kListTop = 66, kListBottom = 262, kListSide = 22, kColumnGap = 24;

panel_style::Card screen_card(double w, double h) {
  return panel_style::fit_card(w, h, kCardW, kCardH, 0.9, 0.92);
}

std::string upper(std::string s) {
  // toupper is undefined for negative values, which a signed char gives for bytes above 127; the
  // inner cast prevents them.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

std::vector<PanelButton> ServicesScreenPanel::buttons(double w, double h) const {
  // The one button has index 0, the number cancel_button returns.
  return {{"CLOSE", panel_style::button_row(screen_card(w, h), 1)[0]}};
}

std::vector<ServicesScreenPanel::RowPlace> ServicesScreenPanel::row_places(double w,
                                                                           double h) const {
  const panel_style::Card card = screen_card(w, h);
  const int columns = rows_.size() > static_cast<std::size_t>(kRowsPerColumn) ? 2 : 1;
  // One column is 600 - 44 = 556 units wide; two are (600 - 44 - 24) / 2 = 266 each. With nine
  // rows, index 8 gives column 1, row 1: left is 22 + 290 = 312 and top is 66 + 28 = 94. Two
  // columns have places for 14 rows.
  const double col_w = (kCardW - 2 * kListSide - kColumnGap * (columns - 1)) / columns;
  const double row_h = (kListBottom - kListTop) / kRowsPerColumn;
  std::vector<RowPlace> out;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const int col = static_cast<int>(i) / kRowsPerColumn;
    const int row = static_cast<int>(i) % kRowsPerColumn;
    const double left = kListSide + col * (col_w + kColumnGap);
    const double top = kListTop + row * row_h;
    RowPlace p;
    p.text = {card.x(left), card.y(top), card.x(left + col_w), card.y(top + row_h * 0.6)};
    p.bar = {card.x(left), card.y(top + row_h * 0.64), card.x(left + col_w),
             card.y(top + row_h * 0.86)};
    out.push_back(p);
  }
  return out;
}

void ServicesScreenPanel::draw(Canvas& c, double w, double h, const SpriteBank& art) const {
  const panel_style::Card card = screen_card(w, h);
  panel_style::draw_card(c, w, h, card, art.id("services_card"));
  panel_style::draw_title(c, card, upper(heading_));
  const auto places = row_places(w, h);
  const double text_scale = 0.5 * card.scale;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const Row& r = rows_[i];
    const RowPlace& p = places[i];
    const double mid = (p.text.top + p.text.bottom) / 2;
    c.text(panel_style::kFont, r.title, p.text.left, mid, HAlign::Left, VAlign::Middle,
           panel_style::kInk, 1, text_scale);
    c.text(panel_style::kFont, r.value, p.text.right, mid, HAlign::Right, VAlign::Middle,
           panel_style::kInk, 1, text_scale);
    c.rect(p.bar, kBarBack);
    // A progress of 1.5 fills the bar exactly and takes the done colour; 0 or less draws no fill.
    const double f = std::clamp(r.progress, 0.0, 1.0);
    if (f > 0)
      c.rect({p.bar.left, p.bar.top, p.bar.left + p.bar.width() * f, p.bar.bottom},
             f >= 1 ? kBarDone : kBarFill);
    // Drawn last so that the fill doesn't cover the outline.
    c.rect(p.bar, panel_style::kInk, 1, /*outline*/ true);
  }
}

}  // namespace hopland
