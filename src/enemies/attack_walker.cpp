#include "enemies/attack_walker.hpp"

#include <string>

#include "platform/room.hpp"

namespace hopland {

void AttackWalker::create() {
  Walker::create();
  contact_kinds = bit(Kind::Player);
}

void AttackWalker::contact(Instance& /*player*/) {
  if (attack_row_->trigger == AttackTrigger::OnContact) {
    attack();
    return;
  }
  // Every frame of contact winds the timer up again, so the slow ones strike
  // only once the player has stepped away.
  set_countdown(kAttackCountdown, kAfterContactFrames);
}

void AttackWalker::countdown(int index) {
  if (index == kAttackCountdown) attack();
}

void AttackWalker::attack() {
  if (removed()) return;
  room().change_type(*this, std::string(attack_row_->attack.type));
}

}  // namespace hopland
