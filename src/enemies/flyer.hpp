#pragma once
#include <memory>

#include "enemies/attack_form.hpp"
#include "enemies/walker.hpp"

namespace hopland {

struct FlyerRow;
using MakeFlyer = std::unique_ptr<Instance> (*)(const FlyerRow&);
std::unique_ptr<Instance> make_plain_flyer(const FlyerRow& row);

// A flying type: the walker constants it flies with (no gravity, a climb in
// place of a hop, one animation for every role but death), how far from the
// player it still steers, and the sting it may have.
struct FlyerRow {
  WalkerRow walker;
  double freeze_distance = 1000;
  AttackFormRow sting{};  // a type of "" for the flyers that never sting
  MakeFlyer make = &make_plain_flyer;
};

// An enemy that hovers at its height and flies the way it heads. It runs the
// walker's rules in a trimmed order: ground or a wall close ahead makes it
// climb until a ceiling stops it, it never turns by itself (only a shot
// turns it), never falls, and keeps its one animation.
class Flyer : public Walker {
 public:
  static constexpr double kProbeDepth = 32;

  explicit Flyer(const FlyerRow& row) : Walker(row.walker), flyer_(&row) {}

  void create() override;
  void step() override { fly(); }

  [[nodiscard]] const FlyerRow& flyer_row() const { return *flyer_; }

 protected:
  void fly();
  // The walker's ledge rule, whether it stands or not, without the turn:
  // ground in the column ahead makes it climb.
  void climb_rule();

 private:
  const FlyerRow* flyer_;
};

}  // namespace hopland
