#pragma once
#include <string>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"
#include "platform/sprite.hpp"

namespace hopland {

// A button of a modal panel, in screen-layer units.
struct PanelButton {
  enum class Look { Main, Other };
  std::string label;
  Box box;
  Look look = Look::Main;  // the main answer in green, the other in white
};

// One full-screen in-game panel that takes every input while it stands: a
// question, a message, an advertisement, the achievements list. The panel
// knows its content and what its buttons do; the ModalScreen object draws
// it over everything and turns taps, clicks, keys and the gamepad into
// choose().
class ModalPanel {
 public:
  virtual ~ModalPanel() = default;

  // The buttons for a screen layer of w × h units, in focus order.
  [[nodiscard]] virtual std::vector<PanelButton> buttons(double w, double h) const = 0;
  // Everything but the buttons, which the screen draws over it, with the
  // game's art at hand.
  virtual void draw(Canvas& canvas, double w, double h, const SpriteBank& art) const = 0;
  // A button was chosen; it may finish the panel.
  virtual void choose(int button) = 0;
  // The button Escape and the pad's B stand for (No, OK, Close); -1 none.
  [[nodiscard]] virtual int cancel_button() const { return -1; }
  // One frame of game time while the panel is in front.
  virtual void advance(double seconds) {}
  // The room closes under the panel: it goes away without an answer.
  virtual void abandon() {}

  [[nodiscard]] bool finished() const { return finished_; }

 protected:
  void finish() { finished_ = true; }

 private:
  bool finished_ = false;
};

// The panels' look, the family of the consent question and the result
// panels: a cream card with a plum outline and a teal header band, dark
// text on it, chunky buttons. Cards are pictures scaled whole to the screen
// (never stretched); everything on them is placed in the card's own units.
namespace panel_style {
inline constexpr const char* kFont = "font_main";          // the text on a card
inline constexpr const char* kLabelFont = "font_cookies";  // titles and buttons
inline constexpr Color kInk{43, 29, 46};
inline constexpr Color kBackdrop{0, 0, 0};
inline constexpr double kBackdropAlpha = 0.6;
inline constexpr Color kFocusRing{255, 210, 63};
// The header band's height in card units, as the card pictures draw it.
inline constexpr double kHeaderHeight = 56;

// A card picture of `card_w` × `card_h` units, as large as fits `share_w`
// and `share_h` of the screen but never above its own size times `max_scale`.
struct Card {
  Box box;
  double scale = 1;
  [[nodiscard]] double x(double units) const { return box.left + units * scale; }
  [[nodiscard]] double y(double units) const { return box.top + units * scale; }
};
[[nodiscard]] Card fit_card(double w, double h, double card_w, double card_h, double share_w,
                            double share_h, double max_scale = 1.6);
// A row of `count` buttons (180 × 52 card units each, the buttons' picture)
// along the bottom of `card`.
[[nodiscard]] std::vector<Box> button_row(const Card& card, int count);
// Breaks `text` into lines of at most `columns` characters at spaces;
// "#" (the game's line break) is kept and also breaks. Returns the text with
// "#" between lines.
[[nodiscard]] std::string wrap(const std::string& text, int columns);
// The dimmed game, then the card's picture (frame `frame` of `sprite`).
void draw_card(Canvas& canvas, double w, double h, const Card& card, SpriteId sprite,
               int frame = 0);
// A title in the card's header band.
void draw_title(Canvas& canvas, const Card& card, const std::string& title);
// A dialog button: pressed (smaller, lit) while `pressed`; the keyboard and
// pad focus adds a thick gold ring, so it reads at least as well as a press.
void draw_button(Canvas& canvas, const SpriteBank& art, const PanelButton& button, bool focused,
                 bool pressed);
}  // namespace panel_style

}  // namespace hopland
