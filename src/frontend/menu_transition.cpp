/*
 * Starts a fade from the calling instance's position, unless the room already has a transition,
 * and reports which happened.
 */
#include "frontend/menu_transition.hpp"

#include "core/transition.hpp"
#include "platform/room.hpp"

namespace hopland {

bool start_menu_transition(Instance& self, const std::string& room) {
  if (self.room().exists(Kind::Transition)) return false;
  auto& t = self.room().create<Transition>(self.x, self.y);
  t.rm = room;
  return true;
}

}  // namespace hopland
