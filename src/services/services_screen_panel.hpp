#pragma once
#include <string>
#include <vector>

#include "services/modal_panel.hpp"

namespace hopland {

// The game services' own screen: the achievements with their progress, or
// the leaderboards with their best scores, and a Close button.
class ServicesScreenPanel final : public ModalPanel {
 public:
  struct Row {
    std::string title;
    std::string value;    // "100%", "Best: 2500", "Not yet"
    double progress = 0;  // 0..1, the bar under the title
  };

  ServicesScreenPanel(std::string heading, std::vector<Row> rows)
      : heading_(std::move(heading)), rows_(std::move(rows)) {}

  [[nodiscard]] std::vector<PanelButton> buttons(double w, double h) const override;
  void draw(Canvas& canvas, double w, double h, const SpriteBank& art) const override;
  void choose(int) override { finish(); }
  [[nodiscard]] int cancel_button() const override { return 0; }
  [[nodiscard]] const std::vector<Row>& rows() const { return rows_; }
  // Where each row's texts and bar stand on a screen of w × h units.
  struct RowPlace {
    Box text, bar;
  };
  [[nodiscard]] std::vector<RowPlace> row_places(double w, double h) const;
  [[nodiscard]] const std::string& heading() const { return heading_; }

 private:
  std::string heading_;
  std::vector<Row> rows_;
};

}  // namespace hopland
