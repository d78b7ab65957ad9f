#pragma once
#include <string>

#include "platform/canvas.hpp"

namespace hopland {

// The shop is laid out for a view of 1280 × 720 units, twice the size of
// the other rooms, whose fonts are sized for 640 units: every text of the
// shop is drawn this much larger so it reads the same on the screen.
inline constexpr double kShopTextScale = 2;
inline constexpr Color kShopShadow{64, 64, 64};

// The shop's own shadow: a dark grey copy 2 units right and 2 units up,
// then the text in white. `scale` is the text's own scale before the shop's.
void shop_text(Canvas& canvas, const std::string& font, const std::string& text, double x, double y,
               double scale = 1, HAlign h = HAlign::Center, VAlign v = VAlign::Middle,
               double alpha = 1);

inline constexpr const char* kNumbersFont = "font_numbers";
inline constexpr const char* kMainFont = "font_main";

}  // namespace hopland
