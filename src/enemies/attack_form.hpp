#pragma once
#include <memory>
#include <string_view>

#include "enemies/walker.hpp"

namespace hopland {

class AttackForm;
struct AttackFormRow;
using MakeAttackForm = std::unique_ptr<Instance> (*)(const WalkerRow& walker,
                                                     const AttackFormRow& form);
std::unique_ptr<Instance> make_plain_attack_form(const WalkerRow& walker,
                                                 const AttackFormRow& form);

// The second object type of an enemy that strikes: what stands in its place
// for one attack animation.
struct AttackFormRow {
  std::string_view type;    // "KongAttack"; empty when the enemy has no attack
  std::string_view sprite;  // the attack animation
  double frame_speed = 0.3;
  MakeAttackForm make = &make_plain_attack_form;
};

// An enemy in the middle of its attack. It is the same creature with the
// same named fields (it is built from the same row), so a type change
// carries every field across and back; it only stands still, plays its
// attack once and turns back into its walking type, whose creation restores
// it. A shot's damage is forgotten when it turns back, but the kill signal
// is not: a stomp (or a saw, the goal) kills it in its next update as it
// kills every walker, so one enemy cannot be stomped for points again and
// again. It stays of the Enemy kind, so the strike itself hurts the player
// who is still in reach and shots stop at it.
class AttackForm : public Walker {
 public:
  AttackForm(const WalkerRow& walker, const AttackFormRow& form) : Walker(walker), form_(&form) {}

  // Without its art there is no animation to wait for: the attack is over
  // one frame later, so the enemy never freezes in its attack form.
  static constexpr int kArtlessCountdown = kCountdowns - 1;

  void create() override;
  // The attack hangs where it began, in the air too: no walking, no gravity.
  void step() override { die_if_due(); }
  void countdown(int index) override;
  void animation_end() override { end_attack(); }

  [[nodiscard]] const AttackFormRow& form() const { return *form_; }

 protected:
  void end_attack();

 private:
  const AttackFormRow* form_;
};

}  // namespace hopland
