#pragma once
#include <memory>

#include "enemies/attack_form.hpp"
#include "enemies/walker.hpp"

namespace hopland {

// When a walker that strikes back attacks: the moment the player touches it,
// or once the player has stayed out of reach for a short while.
enum class AttackTrigger { OnContact, AfterContact };

struct AttackWalkerRow {
  WalkerRow walker;
  AttackTrigger trigger;
  AttackFormRow attack;
};

// A walker that strikes back at the player. It walks like every walker; its
// attack is a change into its attack form, which plays the strike and turns
// back into this walker. The damage is the player's own contact rule.
class AttackWalker final : public Walker {
 public:
  static constexpr int kAttackCountdown = 0;
  static constexpr int kAfterContactFrames = 10;

  explicit AttackWalker(const AttackWalkerRow& row) : Walker(row.walker), attack_row_(&row) {}

  void create() override;
  void contact(Instance& player) override;
  void countdown(int index) override;

 private:
  void attack();
  const AttackWalkerRow* attack_row_;
};

}  // namespace hopland
