/*
 * Keeps the spring resting on frame 0 between its bounces.
 */
#include "level/spring.hpp"

namespace hopland {

void Spring::create() {
  xscale = yscale = kScale;
  frame = 0;
  frame_speed = 0;
}

void Spring::animation_end() {
  frame_speed = 0;
  frame = 0;
}

}  // namespace hopland
