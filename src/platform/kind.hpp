#pragma once
#include <cstdint>
#include <string_view>

namespace hopland {

// The kinds that queries test against. A type has one kind (or none) and is
// also every kind above it: a Block is a Solid, a Piranha is an Enemy.
// Concrete types that other objects look for by name ("is there a Spring
// under me", "the nearest MovingPlatformH") are kinds of their own.
enum class Kind : std::uint8_t {
  Solid,
  OneWay,
  Block,
  EmptyBlock,
  MovingPlatformH,
  MovingPlatformV,
  Enemy,
  Piranha,
  Controls,
  Pause,
  Checkpoint,
  Turnaround,
  Spring,
  Player,
  LevelControl,
  FrameSkipGovernor,
  Transition,
  Fireball,
  Coin,
  Goal,
  Hazard,
  Pickup,
  Button,
  // A tile of the level select: a button that the horizontal scroller moves.
  LevelTile,
  // What the level select's scroller moves besides the tiles (their stars).
  ParentScrollRight,
  // What covers the whole view or the whole room rather than standing at a
  // place in it: fades, room changes, the backdrop and the shader markers,
  // open dialogs. The activity window never switches it off.
  Screen,
  // The pet that follows the player: it keeps up wherever it lags.
  Companion,
  Count
};
static_assert(static_cast<int>(Kind::Count) <= 64);

using KindMask = std::uint64_t;

constexpr KindMask bit(Kind k) { return KindMask{1} << static_cast<int>(k); }

// The kind each kind belongs to, or itself when it stands at the top.
constexpr Kind parent_of(Kind k) {
  switch (k) {
    case Kind::OneWay:
    case Kind::Block:
    case Kind::MovingPlatformH:
    case Kind::MovingPlatformV:
      return Kind::Solid;
    case Kind::EmptyBlock:
      return Kind::Block;
    case Kind::Piranha:
      return Kind::Enemy;
    case Kind::Coin:
      return Kind::Pickup;
    case Kind::LevelTile:
      return Kind::Button;
    case Kind::Transition:
      return Kind::Screen;
    default:
      return k;
  }
}

// A kind with every kind above it.
constexpr KindMask with_parents(Kind k) {
  KindMask m = bit(k);
  while (parent_of(k) != k) {
    k = parent_of(k);
    m |= bit(k);
  }
  return m;
}

std::string_view kind_name(Kind k);

}  // namespace hopland
