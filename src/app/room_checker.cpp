/*
 * Checks room layouts and reports their faults as lines of text. run_room_checks gathers the
 * catalogue's rooms and the files named on the command line, then passes them one by one to a
 * RoomChecker that shares a single game. For each room, check loads and validates the layout,
 * applies the level rules if it is a level, and starts the room for real. A failure to load or to
 * start ends that room's check early, but the remaining rooms are still checked.
 */
#include "app/room_checker.hpp"

#include <algorithm>
#include <iostream>

#include "app/game_assembly.hpp"
#include "app/tool_game.hpp"
#include "core/created_types.hpp"
#include "level/level_rules.hpp"
#include "platform/json_reader.hpp"
#include "platform/layout_properties.hpp"
#include "platform/room.hpp"
#include "platform/tiled_loader.hpp"

namespace hopland {

namespace {

// An id of 0 stands for a fault tied to no placed object, so the line then gives the type alone.
std::string line_of(const std::filesystem::path& file, const LevelFault& f) {
  std::string who =
      f.id ? "object " + std::to_string(f.id) + " '" + f.name + "' (" + f.type + ")" : f.type;
  return file.string() + ": " + who + ": " + f.what;
}

bool places_level_objects(const RoomLayout& layout) {
  return std::any_of(layout.objects.begin(), layout.objects.end(), [](const PlacedObject& o) {
    return o.type == created_type::kPlayer || o.type == created_type::kLevelMusic ||
           o.type == created_type::kGoal;
  });
}

}  // namespace

std::vector<std::string> RoomChecker::check(const std::filesystem::path& file,
                                            std::optional<bool> level) {
  const std::string name = file.stem().string();
  RoomLayout layout;
  try {
    layout = load_tiled_room(file, name);
    validate_layout(layout, game_.types(), game_.sprites());
  } catch (const std::exception& e) {
    return {e.what()};
  }
  // The placeholder property wins even over a catalogue that calls the room a level. The objects
  // decide only when the caller passed no answer.
  const bool is_level =
      !layout.properties.count("placeholder") && level.value_or(places_level_objects(layout));
  std::vector<LevelFault> faults;
  // Held back until the room has started: if it cannot start, the game's own errors are returned
  // and these are dropped.
  if (is_level) faults = layout_faults(layout);

  // Built as the game builds it: a fault only placing the objects can show
  // is the game's own message.
  const std::size_t errors_before = game_.errors().size();
  // Ties the name to this file before start_room looks the room up by that name.
  game_.set_room_file(name, file);
  if (!game_.start_room(name)) {
    // The game's error list grows across rooms, so only entries added since errors_before belong
    // to this one.
    std::vector<std::string> out(game_.errors().begin() + static_cast<long>(errors_before),
                                 game_.errors().end());
    if (out.empty()) out.push_back(file.string() + ": the room could not be built");
    return out;
  }
  if (is_level) {
    // These rules look at the built room, so they can run only after start_room has succeeded.
    auto more = start_faults(game_.room(), layout);
    faults.insert(faults.end(), more.begin(), more.end());
  }
  std::vector<std::string> out;
  for (const LevelFault& f : faults) out.push_back(line_of(file, f));
  return out;
}

// A room counts as a level only when its role is exactly "level"; file paths are taken relative to
// the rooms folder.
std::vector<CatalogueRoom> read_room_catalogue(const std::filesystem::path& data_dir) {
  const std::filesystem::path file = data_dir / "rooms" / "rooms.json";
  const nlohmann::json doc = read_json_file(file);
  const JsonValue root(doc, file.string());
  std::vector<CatalogueRoom> rooms;
  for (const JsonValue& r : root.list("rooms"))
    rooms.push_back({data_dir / "rooms" / r.text("file"), r.text("role") == "level"});
  return rooms;
}

int run_room_checks(const CommandLine& cl, const char* argv0, std::ostream& out) {
  const auto data_dir = find_data_dir(cl, argv0);
  std::vector<std::pair<std::filesystem::path, std::optional<bool>>> rooms;
  if (cl.check_rooms) {
    try {
      for (const CatalogueRoom& r : read_room_catalogue(data_dir))
        rooms.emplace_back(r.file, r.level);
    } catch (const std::exception& e) {
      std::cerr << "hopland: " << e.what() << '\n';
      return 2;
    }
  }
  // Files named by hand carry no role, so nullopt leaves check to judge from the objects placed.
  // They follow the catalogue's rooms, and a room given both ways is checked twice.
  for (const auto& f : cl.check_room_files) rooms.emplace_back(f, std::nullopt);

  ToolGame tool(cl, data_dir);
  RoomChecker checker(tool.game());
  int faults = 0;
  for (const auto& [file, level] : rooms)
    for (const std::string& line : checker.check(file, level)) {
      out << line << '\n';
      ++faults;
    }
  out << rooms.size() << (rooms.size() == 1 ? " room" : " rooms") << " checked, " << faults
      << (faults == 1 ? " fault" : " faults") << '\n';
  return faults ? 1 : 0;
}

}  // namespace hopland
