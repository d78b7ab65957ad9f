#include "enemies/turtle.hpp"

#include "platform/audio.hpp"
#include "player/named_fields.hpp"
#include "player/player.hpp"

namespace hopland {

std::unique_ptr<Instance> make_turtle(const WalkerRow& row) {
  return std::make_unique<Turtle>(row);
}

void Turtle::create() {
  Walker::create();
  contact_kinds = bit(Kind::Player);
}

void Turtle::contact(Instance& player) {
  // The same hit as from the player's own enemy contact rule.
  const bool damaged = read_field(player, "damaged").value_or(0) != 0;
  const bool invincible = read_field(player, "invincible").value_or(0) != 0;
  if (!damaged && !invincible) {
    audio().play("sfx_damage", false);
    write_field(player, "hp", read_field(player, "hp").value_or(0) - 1);
    write_field(player, "shoot", 0);
    write_field(player, "damaged", 1);
    player.set_countdown(Player::kDamageCountdown, kHitImmunityFrames);
  }
  if (invincible) dead = 1;
}

}  // namespace hopland
