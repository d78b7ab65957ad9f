#pragma once
#include <string>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace hopland {

// A button of a modal panel, in screen-layer units.
struct PanelButton {
  std::string label;
  Box box;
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
  // Everything but the buttons, which the screen draws over it.
  virtual void draw(Canvas& canvas, double w, double h) const = 0;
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

// The panel's look, shared by every panel so that they read as one family.
namespace panel_style {
inline constexpr const char* kFont = "font_main";
inline constexpr Color kBackdrop{0, 0, 0};
inline constexpr double kBackdropAlpha = 0.6;
inline constexpr Color kPanel{34, 52, 96};
inline constexpr Color kPanelEdge{255, 255, 255};
inline constexpr Color kButton{70, 150, 70};
inline constexpr Color kButtonFocus{110, 200, 90};
inline constexpr Color kButtonOff{96, 96, 110};

// The panel's box: a centred card of the given share of the screen.
[[nodiscard]] Box card(double w, double h, double share_w, double share_h);
// A row of `count` equal buttons along the bottom of `card`.
[[nodiscard]] std::vector<Box> button_row(const Box& card, int count);
// Breaks `text` into lines of at most `columns` characters at spaces;
// "#" (the game's line break) is kept and also breaks. Returns the text with
// "#" between lines.
[[nodiscard]] std::string wrap(const std::string& text, int columns);
// The card with its backdrop dimming the game.
void draw_card(Canvas& canvas, double w, double h, const Box& card);
}  // namespace panel_style

}  // namespace hopland
