/*
 * Lays out and draws the question and message dialogs on one card fitted to the screen. Text and
 * buttons are both placed from dialog_card, so they scale and move with it. Choosing on a question
 * posts the answer under the question's id, by which the ticket that asked recognises it.
 */
#include "services/dialog_panels.hpp"

#include "services/service_ids.hpp"

namespace hopland {

namespace {
constexpr double kCardW = 520, kCardH = 270;  // the dialog card's picture
// The text stands between the header's badge and the buttons, in the card's
// units, at 0.8 of the font's size: this many average characters a unit.
constexpr double kTextTop = 88, kTextBottom = 190;
constexpr double kTextScale = 0.8;
// An estimated average width of 10.56 card units a character.
constexpr double kCharWidth = 22 * kTextScale * 0.6;
constexpr double kTextWidth = 460;
}  // namespace

panel_style::Card dialog_card(double w, double h) {
  return panel_style::fit_card(w, h, kCardW, kCardH, 0.74, 0.86);
}

Box dialog_text_box(double w, double h) {
  const panel_style::Card c = dialog_card(w, h);
  const double mid = (c.box.left + c.box.right) / 2;
  // From card units to the screen: at scale 0.5 the 460 wide column becomes 230 wide, centred on
  // the card.
  return {mid - kTextWidth / 2 * c.scale, c.y(kTextTop), mid + kTextWidth / 2 * c.scale,
          c.y(kTextBottom)};
}

std::string dialog_lines(const std::string& text) {
  // 460 / 10.56 is about 43.6, cut to 43 characters a line. The screen's size plays no part, since
  // the text and its column scale alike.
  return panel_style::wrap(text, static_cast<int>(kTextWidth / kCharWidth));
}

void draw_dialog(Canvas& canvas, double w, double h, const SpriteBank& art, const std::string& text,
                 DialogBadge badge) {
  const panel_style::Card card = dialog_card(w, h);
  panel_style::draw_card(canvas, w, h, card, art.id("dialog_card"),
                         badge == DialogBadge::Question ? 0 : 1);
  const Box t = dialog_text_box(w, h);
  canvas.text(panel_style::kFont, dialog_lines(text), (t.left + t.right) / 2,
              (t.top + t.bottom) / 2, HAlign::Center, VAlign::Middle, panel_style::kInk, 1,
              kTextScale * card.scale);
}

std::vector<PanelButton> QuestionPanel::buttons(double w, double h) const {
  const auto row = panel_style::button_row(dialog_card(w, h), 2);
  // The order matters: choose takes index 0 as yes and any other index as no.
  return {{"YES", row[0], PanelButton::Look::Main}, {"NO", row[1], PanelButton::Look::Other}};
}

void QuestionPanel::draw(Canvas& canvas, double w, double h, const SpriteBank& art) const {
  draw_dialog(canvas, w, h, art, text_, DialogBadge::Question);
}

void QuestionPanel::choose(int button) {
  const bool yes = button == 0;
  AsyncEvent answer;
  answer.name = event_name::dialog_answered;
  answer.id = id_;
  answer.yes = yes;
  // The answer travels in both fields; QuestionTicket reads yes.
  answer.value = yes ? 1 : 0;
  game_.post_event(std::move(answer));
  finish();
}

std::vector<PanelButton> MessagePanel::buttons(double w, double h) const {
  return {{"OK", panel_style::button_row(dialog_card(w, h), 1)[0]}};
}

void MessagePanel::draw(Canvas& canvas, double w, double h, const SpriteBank& art) const {
  draw_dialog(canvas, w, h, art, text_, DialogBadge::Message);
}

}  // namespace hopland
