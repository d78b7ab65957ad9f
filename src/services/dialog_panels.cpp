#include "services/dialog_panels.hpp"

#include "services/service_ids.hpp"

namespace hopland {

namespace {
// Text of a dialog: about 0.8 of the font's size, which puts this many
// average characters on a unit of width.
constexpr double kTextScale = 0.8;
constexpr double kCharWidth = 24 * kTextScale * 0.58;
}  // namespace

Box dialog_card(double w, double h) { return panel_style::card(w, h, 0.7, 0.55); }

void draw_dialog_text(Canvas& canvas, double w, double h, const std::string& text) {
  const Box card = dialog_card(w, h);
  panel_style::draw_card(canvas, w, h, card);
  const int columns = static_cast<int>((card.width() * 0.9) / kCharWidth);
  const double text_bottom = panel_style::button_row(card, 1).front().top;
  canvas.shadowed_text(panel_style::kFont, panel_style::wrap(text, columns),
                       (card.left + card.right) / 2, (card.top + text_bottom) / 2, HAlign::Center,
                       VAlign::Middle, 1, kTextScale);
}

std::vector<PanelButton> QuestionPanel::buttons(double w, double h) const {
  const auto row = panel_style::button_row(dialog_card(w, h), 2);
  return {{"Yes", row[0]}, {"No", row[1]}};
}

void QuestionPanel::draw(Canvas& canvas, double w, double h) const {
  draw_dialog_text(canvas, w, h, text_);
}

void QuestionPanel::choose(int button) {
  const bool yes = button == 0;
  AsyncEvent answer;
  answer.name = event_name::dialog_answered;
  answer.id = id_;
  answer.yes = yes;
  answer.value = yes ? 1 : 0;
  game_.post_event(std::move(answer));
  finish();
}

std::vector<PanelButton> MessagePanel::buttons(double w, double h) const {
  return {{"OK", panel_style::button_row(dialog_card(w, h), 1)[0]}};
}

void MessagePanel::draw(Canvas& canvas, double w, double h) const {
  draw_dialog_text(canvas, w, h, text_);
}

}  // namespace hopland
