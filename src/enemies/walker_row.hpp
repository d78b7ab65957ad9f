#pragma once
#include <memory>
#include <string_view>

#include "enemies/enemy_death.hpp"
#include "platform/geometry.hpp"
#include "platform/instance.hpp"
#include "platform/kind.hpp"

namespace hopland {

struct WalkerRow;
using MakeWalker = std::unique_ptr<Instance> (*)(const WalkerRow&);
// The plain walker; the spiked and leaping ones bring their own.
std::unique_ptr<Instance> make_plain_walker(const WalkerRow& row);

// The sprite of each animation role. Roles that share one animation name
// the same sprite: a walker whose jump is its run keeps running in the air.
struct WalkerAnimations {
  std::string_view idle, run, jump, dead;
};

// Everything that sets one walker type apart from another. The walker step
// is one routine; a type is a row of constants (and, for the few whose
// behaviour really differs, the small variant that builds it).
struct WalkerRow {
  std::string_view type;
  double walksp;       // top walking speed
  double jumpsp;       // the ledge and wall hop; zero or more never leaves the ground
  double probe_depth;  // the deepest drop it will step or hop down; deeper ones turn it
  double hp;
  double animsp;
  WalkerAnimations sprites;
  DeathFacing death_facing;
  // The body while its art is missing: art units from the feet, before
  // scaling. The idle art's own box replaces it as soon as the art exists.
  Box fallback_box;
  Kind kind = Kind::Enemy;
  MakeWalker make = &make_plain_walker;
  double accel = 0.15;
  double grav = 0.8;
  double scale = 0.5;  // enemy art is drawn at half size
};

}  // namespace hopland
