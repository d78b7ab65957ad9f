/*
 * Plays one strike, then changes the instance back to its row's walking type when the animation
 * ends or, without frames, when a countdown runs out.
 */
#include "enemies/attack_form.hpp"

#include <string>

#include "platform/room.hpp"

namespace hopland {

std::unique_ptr<Instance> make_plain_attack_form(const WalkerRow& walker,
                                                 const AttackFormRow& form) {
  return std::make_unique<AttackForm>(walker, form);
}

void AttackForm::create() {
  set_sprite(std::string(form_->sprite));
  frame = 0;
  frame_speed = form_->frame_speed;
  if (frame_count() == 0) set_countdown(kArtlessCountdown, 1);
}

void AttackForm::countdown(int index) {
  if (index == kArtlessCountdown) end_attack();
}

void AttackForm::end_attack() {
  // An enemy already removed must not return as a walker.
  if (removed()) return;
  room().change_type(*this, std::string(row().type));
}

}  // namespace hopland
