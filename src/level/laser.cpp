/*
 * Limits the beam's contacts to the player and kills through the Hurtable role.
 */
#include "level/laser.hpp"

#include "roles/hurtable.hpp"

namespace hopland {

void LaserCrash::create() {
  frame_speed = kCrackle;
  contact_kinds = bit(Kind::Player);
}

void LaserCrash::contact(Instance& player) {
  if (Hurtable* h = as_hurtable(player)) h->kill();
}

}  // namespace hopland
