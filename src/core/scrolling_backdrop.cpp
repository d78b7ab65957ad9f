#include "core/scrolling_backdrop.hpp"

#include <cmath>

#include "core/room_cover.hpp"
#include "platform/room.hpp"

namespace hopland {

void ScrollingBackdrop::create() {
  art_ = sprites().id(room().backdrop);
  cover_whole_room(*this);
}

void ScrollingBackdrop::draw(Canvas& canvas) {
  if (art_ == kNoSprite) return;
  const double w = sprites().get(art_).width;
  if (w <= 0) return;
  const View& v = room().view;
  const double x0 = std::round(v.x * 0.95);
  const double y0 = v.y;
  for (int n = 0; n * w <= room().width; ++n) canvas.sprite(art_, 0, x0 + n * w, y0);
}

}  // namespace hopland
