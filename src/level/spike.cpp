#include "level/spike.hpp"

namespace hopland {

void Spike::create() {
  hp = 1;
  gravity = kGravity;
  frame = 0;
  frame_speed = kSwing;
}

void Spike::step() {
  if (death == 1 || dead == 1 || hp <= 0 || y > kGoneBelow) remove();
}

void Spike::animation_end() {
  // played once: it stays on its last frame
  frame_speed = 0;
  frame = frame_count() - 1;
}

void Spike::fields(FieldVisitor& v) {
  Enemy::fields(v);
  v.field("grav", gravity);
}

}  // namespace hopland
