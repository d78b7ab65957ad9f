#include "services/modal_panel.hpp"

#include <algorithm>

namespace hopland::panel_style {

Box card(double w, double h, double share_w, double share_h) {
  const double cw = w * share_w, ch = h * share_h;
  return {(w - cw) / 2, (h - ch) / 2, (w + cw) / 2, (h + ch) / 2};
}

std::vector<Box> button_row(const Box& card, int count) {
  std::vector<Box> out;
  if (count <= 0) return out;
  const double height = std::min(48.0, card.height() * 0.22);
  const double gap = card.width() * 0.06;
  const double width = std::min(160.0, (card.width() - gap * (count + 1)) / count);
  const double total = width * count + gap * (count - 1);
  double x = card.left + (card.width() - total) / 2;
  const double bottom = card.bottom - card.height() * 0.08;
  for (int i = 0; i < count; ++i, x += width + gap) out.push_back({x, bottom - height, x + width, bottom});
  return out;
}

std::string wrap(const std::string& text, int columns) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (true) {
    const std::size_t hash = text.find('#', from);
    const std::string paragraph = text.substr(from, hash == std::string::npos ? std::string::npos : hash - from);
    std::string line, word;
    auto place_word = [&] {
      if (word.empty()) return;
      if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > columns) {
        lines.push_back(line);
        line.clear();
      }
      line += (line.empty() ? "" : " ") + word;
      word.clear();
    };
    for (char ch : paragraph) {
      if (ch == ' ') place_word();
      else word += ch;
    }
    place_word();
    lines.push_back(line);
    if (hash == std::string::npos) break;
    from = hash + 1;
  }
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "#" : "") + lines[i];
  return out;
}

void draw_card(Canvas& canvas, double w, double h, const Box& card) {
  canvas.rect({0, 0, w, h}, kBackdrop, kBackdropAlpha);
  canvas.rect(card, kPanel, 0.97);
  canvas.rect(card, kPanelEdge, 1, /*outline*/ true);
}

}  // namespace hopland::panel_style
