/*
 * Looks the name up first, so room.create is only given an id that was found.
 */
#include "platform/optional_types.hpp"

namespace hopland {

Instance* create_if_registered(Room& room, const std::string& type, double x, double y) {
  const auto id = room.game().types().find(type);
  if (!id) return nullptr;
  return &room.create(*id, x, y);
}

}  // namespace hopland
