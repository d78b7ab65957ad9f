/*
 * Draws a text twice at the shop's scale, the shadow first so that the white copy lies over it.
 */
#include "shop/shop_text.hpp"

namespace hopland {

void shop_text(Canvas& canvas, const std::string& font, const std::string& text, double x, double y,
               double scale, HAlign h, VAlign v, double alpha) {
  const double s = scale * kShopTextScale;
  canvas.text(font, text, x + 2, y - 2, h, v, kShopShadow, alpha, s);
  canvas.text(font, text, x, y, h, v, kWhite, alpha, s);
}

}  // namespace hopland
