#include "core/screen_fade.hpp"

#include <algorithm>

namespace hopland {

double fade_step(int room_speed) { return room_speed == 30 ? 0.1 : 0.05; }

void draw_black_cover(Canvas& canvas, const Box& area, double alpha) {
  if (alpha <= 0) return;
  canvas.rect(area, kBlack, std::min(alpha, 1.0));
}

}  // namespace hopland
