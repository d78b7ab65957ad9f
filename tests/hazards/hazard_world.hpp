#pragma once
// The hazards in a level as the game builds it (every registered type and
// the compiled art, from the level tests' world), with a few helpers.
#include <string>

#include "level/level_world.hpp"
#include "roles/enemy.hpp"

namespace hopland::test {

// A small thing of the Enemy kind with a box of 6 × 6 around its position,
// that stays put and only records the kill signal.
class Target final : public Enemy {
 public:
  void create() override { local_box = Box{-3, -3, 3, 3}; }
};

inline void add_target(TypeRegistry& t) { t.add<Target>("Target", Kind::Enemy); }

// Starts one of the fixture rooms of tests/hazards/rooms.
inline Room& start_fixture(LevelWorld& world, const std::string& file) {
  world.game().set_room_file("Fixture", fixture("hazards/rooms/" + file));
  if (!world.game().start_room("Fixture")) throw std::runtime_error("fixture room did not build");
  return world.room();
}

}  // namespace hopland::test
