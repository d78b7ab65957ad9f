/*
 * Picks the room the classic button leads to and starts the transition there. on_create reads the
 * mode and last world once; on_release reads the run's level afresh and hands all three to
 * target_room, which touches no save itself.
 */
#include "frontend/classic_button.hpp"

#include <cmath>

#include "core/level_numbers.hpp"
#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "frontend/menu_transition.hpp"
#include "platform/room.hpp"

namespace hopland {

namespace {
// Rejects fractions such as 2.5 and also NaN, which fails the comparisons, so the casts to int
// below lose nothing.
bool whole_in(double v, int lo, int hi) { return v >= lo && v <= hi && v == std::floor(v); }
}  // namespace

void ClassicButton::on_create() {
  SaveStore::Opening save(save_store(*this));
  classic = save.read_number(save_key::classic, 0);
  last_world = save.read_number(save_key::last_world, 1);
}

std::string ClassicButton::target_room(double classic, double last_world, double classic_level) {
  if (classic == 0)
    return whole_in(last_world, 1, kWorldCount) ? world_menu_room(static_cast<int>(last_world))
                                                : "";
  if (!whole_in(classic_level, 1, kLevelRoomCount)) return "";
  const int level = static_cast<int>(classic_level);
  const int world = world_of_level(level).value_or(1);
  if (level == first_level_of_world(world)) return world_menu_room(world);
  return level_room(level);
}

void ClassicButton::on_release() {
  // A second release during a running transition is ignored.
  if (room().exists(Kind::Transition)) return;
  std::string target;
  if (classic == 0) {
    // The 1 is a filler: target_room ignores the level when classic is 0.
    target = target_room(classic, last_world, 1);
  } else {
    // This opening ends with the branch, before the transition starts.
    SaveStore::Opening save(save_store(*this));
    const double level = save.read_number(save_key::classic_level, 1);
    save.write_number(save_key::easy, 0);
    target = target_room(classic, last_world, level);
  }
  if (!target.empty()) start_menu_transition(*this, target);
}

void ClassicButton::fields(FieldVisitor& v) {
  AnimatedButton::fields(v);
  v.field("classic", classic);
  v.field("last_world", last_world);
}

}  // namespace hopland
