/*
 * Reads what the level-end objects need from the room itself: its name gives the level and world,
 * its player's power gives the stars.
 */
#include "results/level_mode.hpp"

#include <cmath>
#include <cstdio>

#include "core/room_catalogue.hpp"
#include "core/transition.hpp"
#include "platform/room.hpp"
#include "roles/steered.hpp"

namespace hopland {

PlayedLevel played_level(const Instance& self) {
  PlayedLevel p;
  p.room = parse_level_room(self.room().name());
  if (!p.room) return p;
  p.number = level_number(*p.room);
  if (p.room->kind == LevelRoom::Kind::Level) {
    p.world = world_of_level(p.room->index);
    p.world_end = is_last_level_of_world(p.room->index);
  }
  return p;
}

Steered::Power carried_power(const Room& room) {
  Instance* player = room.first(Kind::Player);
  const Steered* s = player ? as_steered(*player) : nullptr;
  return s ? s->power() : Steered::Power{};
}

int stars_carried(const Room& room) {
  const Steered::Power p = carried_power(room);
  // Only whether each power is above zero counts: shoot 2 with hp 0 gives 2 stars, and no power at
  // all still gives 1.
  return 1 + (p.shoot > 0 ? 1 : 0) + (p.hp > 0 ? 1 : 0);
}

std::string room_after_world(int world) {
  return world < kWorldCount ? world_menu_room(world + 1) : std::string(named_room::kMenu);
}

int last_world_after(int world) { return world < kWorldCount ? world + 1 : kWorldCount; }

void start_transition(Instance& self, const std::string& room) {
  auto& t = self.room().create<Transition>(self.x, self.y);
  t.rm = room;
}

std::string number_text(double value) {
  char buf[32];
  // Below 1e15 a double holds whole numbers exactly and the text fits the buffer. 1234567 prints
  // in full here, where %g would give 1.23457e+06; 2.5 takes the other branch.
  if (value == std::floor(value) && std::abs(value) < 1e15)
    std::snprintf(buf, sizeof buf, "%.0f", value);
  else
    std::snprintf(buf, sizeof buf, "%g", value);
  return buf;
}

}  // namespace hopland
