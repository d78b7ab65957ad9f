/*
 * Scatters four pieces from a broken block and leaves their flight to speed and gravity until each
 * has dropped below the room.
 */
#include "level/debris.hpp"

#include <array>

#include "platform/game.hpp"
#include "platform/room.hpp"

namespace hopland {

namespace {
constexpr std::array<double, 4> kSpread{-1.5, -0.5, 0.5, 1.5};
constexpr double kLeastRise = 6, kMostRise = 15;
}  // namespace

void BrokenBlock::create() {
  gravity = kGravity;
  frame_speed = 0;
}

void BrokenBlock::step() {
  if (y > room().height + kGoneBelow) remove();
}

void shatter(Instance& block, const char* debris_type) {
  Room& room = block.room();
  for (int i = 0; i < 4; ++i) {
    Instance& piece = room.create(debris_type, block.x, block.y);
    piece.frame = i;
    piece.speed_x = kSpread[static_cast<std::size_t>(i)];
    // Up is negative: a draw of 4 gives 6 + 4 = 10, so speed_y is -10.
    piece.speed_y = -(kLeastRise + block.game().random().uniform(kMostRise - kLeastRise));
  }
}

}  // namespace hopland
