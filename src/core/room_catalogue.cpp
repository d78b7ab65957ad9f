/*
 * Builds the 46 room names once, on the first call, and returns a reference to that same list from
 * then on, so callers may keep it but later changes need a rebuild.
 */
#include "core/room_catalogue.hpp"

namespace hopland {

const std::vector<std::string>& room_catalogue() {
  static const std::vector<std::string> rooms = [] {
    std::vector<std::string> r = {named_room::kStart, named_room::kMenu, named_room::kSettings,
                                  named_room::kShop, named_room::kLevelSelect};
    for (int w = 1; w <= 6; ++w) r.push_back("World" + std::to_string(w) + "MenuRoom");
    for (int t = 1; t <= 5; ++t) r.push_back("Tutorial" + std::to_string(t));
    for (int l = 1; l <= 30; ++l) r.push_back("Level" + std::to_string(l));
    return r;
  }();
  return rooms;
}

}  // namespace hopland
