/*
 * Stateless fade arithmetic and drawing; the caller keeps the opacity and advances it.
 */
#include "core/screen_fade.hpp"

#include <algorithm>

#include "platform/room.hpp"

namespace hopland {

double fade_step(int room_speed) { return room_speed == 30 ? 0.1 : 0.05; }

Box whole_scene(const Room& room) {
  const View& v = room.view;
  // A view from y -600 to 0 moves the top to -600, not the bottom.
  return {std::min(0.0, v.x), std::min(0.0, v.y), std::max(room.width, v.x + v.w),
          std::max(room.height, v.y + v.h)};
}

void draw_black_cover(Canvas& canvas, const Box& area, double alpha) {
  if (alpha <= 0) return;
  canvas.rect(area, kBlack, std::min(alpha, 1.0));
}

}  // namespace hopland
