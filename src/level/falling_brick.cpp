#include "level/falling_brick.hpp"

#include "platform/room.hpp"
#include "player/player.hpp"

namespace hopland {

void FallingBrick::create() {
  if (!local_box) local_box = Box{0, 0, 64, 64};
}

void FallingBrick::step() {
  // The sensing strip: 16 units tall over the right half of the top.
  const Box strip{x + 32, y - 16, x + 64, y};
  if (auto* p = dynamic_cast<Player*>(room().overlapping_box(strip, Kind::Player))) {
    falling = 1;
    gravity = kFall;
    p->jumps_used = kAirJumps;
  }
  if (y > room().height + kGoneBelow) remove();
}

}  // namespace hopland
