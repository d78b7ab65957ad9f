#pragma once
#include <string>

#include "platform/game.hpp"
#include "services/modal_panel.hpp"

namespace hopland {

// A yes/no question. Its answer goes out as a "DialogAnswered" event with
// the question's id, delivered before the next frame.
class QuestionPanel final : public ModalPanel {
 public:
  QuestionPanel(Game& game, int id, std::string text)
      : game_(game), id_(id), text_(std::move(text)) {}
  [[nodiscard]] std::vector<PanelButton> buttons(double w, double h) const override;
  void draw(Canvas& canvas, double w, double h, const SpriteBank& art) const override;
  void choose(int button) override;
  [[nodiscard]] int cancel_button() const override { return 1; }
  [[nodiscard]] int id() const { return id_; }
  [[nodiscard]] const std::string& text() const { return text_; }

 private:
  Game& game_;
  int id_;
  std::string text_;
};

// An information message with its OK button; nothing answers.
class MessagePanel final : public ModalPanel {
 public:
  explicit MessagePanel(std::string text) : text_(std::move(text)) {}
  [[nodiscard]] std::vector<PanelButton> buttons(double w, double h) const override;
  void draw(Canvas& canvas, double w, double h, const SpriteBank& art) const override;
  void choose(int) override { finish(); }
  [[nodiscard]] int cancel_button() const override { return 0; }
  [[nodiscard]] const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The dialogs' card, its text and the badge in its header, shared by both
// panels.
enum class DialogBadge { Question, Message };
[[nodiscard]] panel_style::Card dialog_card(double w, double h);
// Where the text stands on the card, and the text broken into its lines.
[[nodiscard]] Box dialog_text_box(double w, double h);
[[nodiscard]] std::string dialog_lines(const std::string& text);
void draw_dialog(Canvas& canvas, double w, double h, const SpriteBank& art, const std::string& text,
                 DialogBadge badge);

}  // namespace hopland
