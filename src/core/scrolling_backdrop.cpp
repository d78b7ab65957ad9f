#include "core/scrolling_backdrop.hpp"

#include <algorithm>
#include <cmath>

#include "platform/room.hpp"

namespace hopland {

namespace {
constexpr int kMaxCopies = 1 << 20;
}  // namespace

void ScrollingBackdrop::create() { art_ = sprites().id(room().backdrop); }

void ScrollingBackdrop::draw(Canvas& canvas) {
  if (art_ == kNoSprite) return;
  const Sprite& art = sprites().get(art_);
  if (art.width <= 0) return;
  const View& v = room().view;
  // A view fitted to a display of another shape (a menu on a tablet or a
  // long phone) may reach beyond the room: the picture grows to the view's
  // height and repeats to the view's edges, so no band is left bare.
  const bool cover = v.fitted;
  const double s = cover && art.height > 0 && v.h > art.height ? v.h / art.height : 1;
  const double w = art.width * s;
  const double x0 = std::round(v.x * 0.95);
  // A view shorter than the picture (a long phone's) shows its middle band,
  // where the hills meet the sky, rather than a strip of empty sky.
  const double y0 = v.h < art.height * s ? v.y + (v.h - art.height * s) / 2 : v.y;
  // Copy n stands at x0 + n w for n = 0, 1, ... while n w <= the room's
  // width; only the copies that reach into the view are drawn (one more on
  // each side for the art's origin), so a wide room costs no more than a
  // narrow one.
  const int last_in_room = floor_to_int(room().width / w, -1, kMaxCopies);
  int first = floor_to_int((v.x - x0) / w - 1, 0, kMaxCopies);
  int last = std::min(last_in_room, floor_to_int((v.x + v.w - x0) / w + 1, -1, kMaxCopies));
  if (cover) {
    while (first > -kMaxCopies && x0 + first * w > v.x) --first;
    while (last < kMaxCopies && x0 + (last + 1) * w < v.x + v.w) ++last;
  }
  for (int n = first; n <= last; ++n) canvas.sprite(art_, 0, x0 + n * w, y0, s, s);
}

}  // namespace hopland
