#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform_info.hpp"

namespace hopland {

struct ScreenshotRequest {
  long frame = 0;
  std::filesystem::path file;
};

// The game's command line. The headless part is a contract that tests, level
// checks and replays rely on:
//   hopland --headless [--room NAME | --room-file PATH] [--frames N]
//           [--input FILE] [--save-dir DIR] [--os ios|android|other]
//           [--display WxH] [--seed N] [--dump FILE] [--dump-every K]
//           [--dump-only TYPE[,TYPE...]] [--screenshot FRAME:FILE.png]...
// The window takes --room, --room-file, --frames, --input, --save-dir, --os,
// --display, --seed, --record FILE, --fullscreen and --debug.
// The designer's tools run instead of the game:
//   hopland --check-room FILE... | --check-rooms     checks room layouts
//   hopland --export-tiled-types FILE                writes Tiled's object types
//   hopland --export-tiled-objects FILE.tsj          writes Tiled's object tileset and its pictures
//   hopland --tiled-object-pictures FILE.tsj         paints only the pictures the tileset names
struct CommandLine {
  bool headless = false;
  std::optional<std::string> room;
  std::optional<std::filesystem::path> room_file;
  std::optional<long> frames;
  std::optional<std::filesystem::path> input;
  std::optional<std::filesystem::path> save_dir;
  std::optional<std::filesystem::path> data_dir;
  std::optional<OsKind> os;
  std::optional<std::pair<int, int>> display;
  std::uint64_t seed = 1;
  std::optional<std::filesystem::path> dump;
  long dump_every = 0;
  std::optional<std::string> dump_only;  // list only the instances of these types (a,b,...)
  std::vector<ScreenshotRequest> screenshots;
  std::optional<std::filesystem::path> record;
  bool fullscreen = false;
  bool debug = false;
  bool help = false;
  std::vector<std::filesystem::path> check_room_files;
  bool check_rooms = false;  // every room of the catalogue
  std::optional<std::filesystem::path> export_tiled_types;
  std::optional<std::filesystem::path> export_tiled_objects;
  std::optional<std::filesystem::path> tiled_object_pictures;
};

// Throws std::invalid_argument with a message for the user.
CommandLine parse_command_line(const std::vector<std::string>& args);
const char* usage();

}  // namespace hopland
