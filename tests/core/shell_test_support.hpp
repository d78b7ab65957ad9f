#pragma once
#include <string>
#include <vector>

#include "core/register_core_types.hpp"
#include "core/room_catalogue.hpp"
#include "support/test_game.hpp"
#include "support/test_paths.hpp"

namespace hopland::test {

// A headless game with the shell's types and the game's room order, whose
// rooms can be pointed at small fixture layouts by name.
inline GameSetup shell_setup(std::filesystem::path save_dir = {}) {
  GameSetup setup;
  setup.room_order = room_catalogue();
  setup.save_dir = std::move(save_dir);
  return setup;
}

class ShellGame : public TestGame {
 public:
  explicit ShellGame(GameSetup setup = shell_setup())
      : TestGame([](TypeRegistry& t) { register_core_types(t); }, {}, std::move(setup)) {}

  // Rooms of these names are built from tests/core/rooms/<file>.
  void rooms_from(const std::string& file, const std::vector<std::string>& names) {
    for (const auto& n : names) game().set_room_file(n, fixture("core/rooms/" + file));
  }
  // Changes room the way a finished fade does, at the end of one frame.
  void go(const std::string& room) {
    game().goto_room(room);
    frames(1);
  }
};

// A layout of a given name (the name decides music and governor rules).
inline RoomLayout named_layout(const std::string& name, double w, double h,
                               std::vector<PlacedObject> objects = {}, int speed = 60) {
  RoomLayout l = layout(w, h, std::move(objects));
  l.name = name;
  l.speed = speed;
  return l;
}

}  // namespace hopland::test
