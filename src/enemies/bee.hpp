#pragma once
#include "enemies/attack_form.hpp"
#include "enemies/flyer.hpp"

namespace hopland {

// The flyer that stings: every 120 frames it stops, stings and drops a
// spike, then flies on restored.
class Bee final : public Flyer {
 public:
  static constexpr int kStingCountdown = 0;
  static constexpr int kStingEvery = 120;

  using Flyer::Flyer;
  void create() override;
  void countdown(int index) override;
};

// The sting: it drops a spike ahead of and above the bee, whichever way the
// bee faces, and waits out its animation.
class BeeAttack final : public AttackForm {
 public:
  static constexpr double kSpikeAhead = -40;  // to the left, whichever way it faces
  static constexpr double kSpikeAbove = -20;

  using AttackForm::AttackForm;
  void create() override;
};

std::unique_ptr<Instance> make_bee(const FlyerRow& row);
std::unique_ptr<Instance> make_bee_attack(const WalkerRow& walker, const AttackFormRow& form);

}  // namespace hopland
