#include "enemies/bee.hpp"

#include <string>

#include "core/created_types.hpp"
#include "platform/optional_types.hpp"
#include "platform/room.hpp"

namespace hopland {

std::unique_ptr<Instance> make_bee(const FlyerRow& row) { return std::make_unique<Bee>(row); }

std::unique_ptr<Instance> make_bee_attack(const WalkerRow& walker, const AttackFormRow& form) {
  return std::make_unique<BeeAttack>(walker, form);
}

void Bee::create() {
  Flyer::create();
  set_countdown(kStingCountdown, kStingEvery);
}

void Bee::countdown(int index) {
  if (index != kStingCountdown) return;
  // Re-armed here as well; the sting ignores it and the bee's creation on
  // its return sets it afresh.
  set_countdown(kStingCountdown, kStingEvery);
  room().change_type(*this, std::string(flyer_row().sting.type));
}

void BeeAttack::create() {
  AttackForm::create();
  create_if_registered(room(), created_type::kSpike, x + kSpikeAhead, y + kSpikeAbove);
}

}  // namespace hopland
