/*
 * Lays out and draws the shared look of the modal panels: a card fitted to the view, a row of
 * buttons at its foot, and wrapped text. fit_card() comes first, since the scale it stores in the
 * Card multiplies the measures used for the buttons and the title. The drawing functions keep no
 * state, and card and buttons fall back to plain rectangles when their picture is missing.
 */
#include "services/modal_panel.hpp"

#include <algorithm>

namespace hopland::panel_style {

namespace {
constexpr double kButtonW = 180, kButtonH = 52;  // the dialog buttons' picture
constexpr double kButtonGap = 28;
constexpr double kButtonFoot = 20;  // from the card's bottom edge to the buttons'
constexpr double kPressedScale = 0.92;
constexpr Color kButtonLit{255, 255, 230};
}  // namespace

Card fit_card(double w, double h, double card_w, double card_h, double share_w, double share_h,
              double max_scale) {
  // The tightest limit wins, so the card keeps its proportions and fits both ways. A 500 x 400
  // card in an 800 x 600 view with shares 0.9 and 0.8 and a maximum of 2 gets min(1.44, 1.2, 2) =
  // 1.2, becoming 600 x 480 with its corner at 100, 60.
  const double k = std::min({w * share_w / card_w, h * share_h / card_h, max_scale});
  const double cw = card_w * k, ch = card_h * k;
  return {{(w - cw) / 2, (h - ch) / 2, (w + cw) / 2, (h + ch) / 2}, k};
}

std::vector<Box> button_row(const Card& card, int count) {
  std::vector<Box> out;
  if (count <= 0) return out;
  const double k = card.scale;
  // Two buttons at scale 1 take 180 * 2 + 28 = 388. On a card from 0 to 500 they start at 56 and
  // 264, leaving 56 on either side.
  const double total = (kButtonW * count + kButtonGap * (count - 1)) * k;
  double x = (card.box.left + card.box.right - total) / 2;
  const double bottom = card.box.bottom - kButtonFoot * k;
  for (int i = 0; i < count; ++i, x += (kButtonW + kButtonGap) * k)
    out.push_back({x, bottom - kButtonH * k, x + kButtonW * k, bottom});
  return out;
}

// Fills lines word by word, with '#' as the line break in both input and result. At 10 columns
// "one two three#four" becomes "one two#three#four", since adding "three" would make 13. A word
// longer than the limit stays whole on its own line, and runs of spaces shrink to one. Length is
// counted in bytes.
std::string wrap(const std::string& text, int columns) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (true) {
    const std::size_t hash = text.find('#', from);
    const std::string paragraph =
        text.substr(from, hash == std::string::npos ? std::string::npos : hash - from);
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
      if (ch == ' ')
        place_word();
      else
        word += ch;
    }
    place_word();
    // Pushed even when empty, so "##" keeps its blank line.
    lines.push_back(line);
    if (hash == std::string::npos) break;
    from = hash + 1;
  }
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "#" : "") + lines[i];
  return out;
}

void draw_card(Canvas& canvas, double w, double h, const Card& card, SpriteId sprite, int frame) {
  canvas.rect({0, 0, w, h}, kBackdrop, kBackdropAlpha);
  if (sprite != kNoSprite) {
    canvas.sprite(sprite, frame, card.box.left, card.box.top, card.scale, card.scale);
  } else {  // without its picture the card is still opaque and framed
    canvas.rect(card.box, Color{255, 244, 220});
    canvas.rect({card.box.left, card.box.top, card.box.right, card.y(kHeaderHeight)},
                Color{46, 196, 182});
    canvas.rect(card.box, kInk, 1, /*outline*/ true);
  }
}

void draw_title(Canvas& canvas, const Card& card, const std::string& title) {
  canvas.shadowed_text(kLabelFont, title, (card.box.left + card.box.right) / 2,
                       card.y(kHeaderHeight / 2 + 2), HAlign::Center, VAlign::Middle, 1,
                       card.scale * 1.1, kWhite, kInk);
}

void draw_button(Canvas& canvas, const SpriteBank& art, const PanelButton& b, bool focused,
                 bool pressed) {
  const double cx = (b.box.left + b.box.right) / 2, cy = (b.box.top + b.box.bottom) / 2;
  // The scale is recovered from the box, as the button carries none of its own: a width of 216
  // gives 1.2.
  const double k = b.box.width() / kButtonW;
  const double s = (pressed || focused ? kPressedScale : 1.0) * k;
  const bool main = b.look == PanelButton::Look::Main;
  const Box face{cx - kButtonW / 2 * s, cy - kButtonH / 2 * s, cx + kButtonW / 2 * s,
                 cy + kButtonH / 2 * s};
  if (focused)
    for (int i = 0; i < 3; ++i) {
      // Three outlines stand 3, 5 and 7 units outside the face; the outermost is ink, so the ring
      // shows on any background.
      const double g = (3 + 2 * i) * k;
      canvas.rect({face.left - g, face.top - g, face.right + g, face.bottom + g},
                  i == 2 ? kInk : kFocusRing, 1, /*outline*/ true);
    }
  // its shadow sits close under a pressed button, as under the game's own
  const double drop = (pressed || focused ? 2 : 4) * k;
  const SpriteId sprite = art.id("dialog_button");
  if (sprite != kNoSprite) {
    // The same picture in black, drawn first and shifted by drop, serves as the shadow.
    canvas.sprite(sprite, main ? 0 : 1, cx + drop, cy + drop, s, s, 0, kBlack, 0.45);
    canvas.sprite(sprite, main ? 0 : 1, cx, cy, s, s, 0, pressed || focused ? kButtonLit : kWhite);
  } else {
    canvas.rect(face.moved(drop, drop), kBlack, 0.45);
    canvas.rect(face, main ? Color{108, 198, 68} : kWhite);
    canvas.rect(face, kInk, 1, /*outline*/ true);
  }
  // Based on s and not k, so the label shrinks together with a pressed or focused face.
  const double text_scale = 0.85 * s;
  if (main)
    canvas.shadowed_text(kLabelFont, b.label, cx, cy - 2 * s, HAlign::Center, VAlign::Middle, 1,
                         text_scale, kWhite, kInk);
  else
    canvas.text(kLabelFont, b.label, cx, cy - 2 * s, HAlign::Center, VAlign::Middle, kInk, 1,
                text_scale);
}

}  // namespace hopland::panel_style
