/*
 * Draws the credits heading at a fixed height and the attributions downwards from the instance's
 * own position, all faded by the same alpha.
 */
#include "frontend/credits.hpp"

#include "frontend/credits_config.hpp"
#include "platform/room.hpp"

namespace hopland {

namespace {
constexpr const char* kFont = "font_main";
}

void Credits::draw(Canvas& canvas) {
  const CreditsConfig& credits = game_credits(game());
  canvas.shadowed_text(kFont, credits.title, room().width / 2, kTitleTop, HAlign::Center,
                       VAlign::Top, alpha);
  double line_y = y;
  // The third attribution starts at y + 160, two spacings of 80 down.
  for (const MusicAttribution& a : credits.attributions) {
    canvas.shadowed_text(kFont, a.text, x, line_y, HAlign::Left, VAlign::Top, alpha, kTextScale);
    line_y += kLineSpacing;
  }
}

}  // namespace hopland
