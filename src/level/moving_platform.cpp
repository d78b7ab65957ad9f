#include "level/moving_platform.hpp"

#include "platform/room.hpp"

namespace hopland {

void MovingPlatform::create() {
  xscale = yscale = kScale;
  frame_speed = 0;
}

void MovingPlatform::begin_step() {
  // Terrain first, then the markers; each test sees the heading the one
  // before it left.
  for (Kind k : {Kind::Solid, Kind::Turnaround}) {
    if (room().overlaps(*this, k, xmov, 0)) xmov = -xmov;
    if (room().overlaps(*this, k, 0, ymov)) ymov = -ymov;
  }
}

void MovingPlatform::step() {
  speed_x = xmov;
  speed_y = ymov;
}

void MovingPlatform::fields(FieldVisitor& v) {
  v.field("spd", spd);
  v.field("xmov", xmov);
  v.field("ymov", ymov);
}

}  // namespace hopland
