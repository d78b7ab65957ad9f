#include "level/laser.hpp"

#include "player/named_fields.hpp"

namespace hopland {

void LaserCrash::create() {
  frame_speed = kCrackle;
  contact_kinds = bit(Kind::Player);
}

void LaserCrash::contact(Instance& player) { write_field(player, "death", 1); }

}  // namespace hopland
