#pragma once
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "platform/game.hpp"

namespace hopland {

// Checks room layouts for a designer or CI: the whole-layout check the game
// makes before it enters a room, the room built as the game builds it, and
// the level rules a room can break without the game refusing it
// (level/level_rules.hpp). One line per fault: the file, then the object's
// id, name and type, then what is wrong.
class RoomChecker {
 public:
  explicit RoomChecker(Game& game) : game_(game) {}
  // `level` says whether the room is a level; unknown, it is one when it
  // places a Player, a LevelMusic or a Goal. A map still marked as a
  // placeholder is held to the game's checks only.
  std::vector<std::string> check(const std::filesystem::path& file, std::optional<bool> level = {});

 private:
  Game& game_;
};

// The catalogue's rooms (rooms/rooms.json under the data folder): each
// room's file and whether it is a level. A catalogue that cannot be read is
// a JsonError.
struct CatalogueRoom {
  std::filesystem::path file;
  bool level = false;
};
std::vector<CatalogueRoom> read_room_catalogue(const std::filesystem::path& data_dir);

// --check-room / --check-rooms: prints the faults to `out`; 0 when there are
// none, 1 when there are, 2 when the checking itself cannot start.
int run_room_checks(const CommandLine& cl, const char* argv0, std::ostream& out);

}  // namespace hopland
