#pragma once
#include <array>

namespace hopland {

// The look of each throwing power (save key "bullet", 0..6) and the scale
// its art is drawn at: the thrown shot, the throwing power-up and the shop
// all show a power this way. Only the look differs; the damage comes from
// the fire skill.
struct ThrowLook {
  const char* sprite;
  double scale;
};

inline constexpr std::array<ThrowLook, 7> kThrowLooks{{
    {"shot_fireball", 0.4},
    {"shot_football", 0.5},
    {"shot_tennisball", 0.4},
    {"shot_snowball", 0.4},
    {"shot_kunai", 0.5},
    {"shot_shuriken", 0.4},
    {"shot_plasmaball", 0.4},
}};

// The look of a power; a number outside 0..6 (a damaged save) looks like
// the first power.
[[nodiscard]] constexpr const ThrowLook& throw_look(double bullet) {
  const bool known = bullet >= 0 && bullet < static_cast<double>(kThrowLooks.size());
  return kThrowLooks[known ? static_cast<std::size_t>(bullet) : 0];
}

}  // namespace hopland
