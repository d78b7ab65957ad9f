#include "enemies/turtle.hpp"

#include "roles/hurtable.hpp"

namespace hopland {

std::unique_ptr<Instance> make_turtle(const WalkerRow& row) {
  return std::make_unique<Turtle>(row);
}

void Turtle::create() {
  Walker::create();
  contact_kinds = bit(Kind::Player);
}

void Turtle::contact(Instance& player) {
  // Its spikes hurt from above too; an invincible player breaks it.
  Hurtable* hurt = as_hurtable(player);
  if (!hurt) return;
  hurt->take_hit();
  if (hurt->is_invincible()) dead = 1;
}

}  // namespace hopland
