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
  // A walker already told to die (stomped, shot down) dies in its next
  // update instead of striking: the attack form would forget the signal.
  if (removed() || death == 1 || hp <= 0) return;
  room().change_type(*this, std::string(attack_row_->attack.type));
}

}  // namespace hopland
