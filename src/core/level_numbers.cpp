#include "core/level_numbers.hpp"

#include <charconv>
#include <stdexcept>

#include "core/save_keys.hpp"

namespace hopland {

namespace {

constexpr std::string_view kTutorialPrefix = "Tutorial";
constexpr std::string_view kLevelPrefix = "Level";

// The decimal index after a prefix, in its plain form only: "Level07" and
// "Level+7" are not rooms of the game.
std::optional<int> index_after(std::string_view room, std::string_view prefix, int last) {
  if (room.substr(0, prefix.size()) != prefix) return std::nullopt;
  const std::string_view digits = room.substr(prefix.size());
  if (digits.empty() || digits.front() == '0') return std::nullopt;
  int value = 0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, error] = std::from_chars(digits.data(), end, value);
  if (error != std::errc() || ptr != end || value < 1 || value > last) return std::nullopt;
  return value;
}

int checked(int value, int last, const char* what) {
  if (value < 1 || value > last) {
    throw std::out_of_range(std::string("no ") + what + " " + std::to_string(value));
  }
  return value;
}

}  // namespace

std::optional<LevelRoom> parse_level_room(std::string_view room) {
  if (const auto k = index_after(room, kTutorialPrefix, kTutorialCount)) {
    return LevelRoom{LevelRoom::Kind::Tutorial, *k};
  }
  if (const auto k = index_after(room, kLevelPrefix, kLevelRoomCount)) {
    return LevelRoom{LevelRoom::Kind::Level, *k};
  }
  return std::nullopt;
}

bool is_level_room(std::string_view room) { return parse_level_room(room).has_value(); }

std::string tutorial_room(int tutorial) {
  return std::string(kTutorialPrefix) +
         std::to_string(checked(tutorial, kTutorialCount, "tutorial"));
}

std::string level_room(int level) {
  return std::string(kLevelPrefix) + std::to_string(checked(level, kLevelRoomCount, "level"));
}

std::string world_menu_room(int world) {
  return "World" + std::to_string(checked(world, kWorldCount, "world")) + "MenuRoom";
}

std::string room_name(const LevelRoom& room) {
  return room.kind == LevelRoom::Kind::Tutorial ? tutorial_room(room.index)
                                                : level_room(room.index);
}

int level_number(const LevelRoom& room) {
  return room.kind == LevelRoom::Kind::Tutorial ? room.index : room.index + kTutorialCount;
}

std::optional<int> level_number_of_room(std::string_view room) {
  const auto parsed = parse_level_room(room);
  if (!parsed) return std::nullopt;
  return level_number(*parsed);
}

std::optional<LevelRoom> level_room_of_number(int number) {
  if (number >= 1 && number <= kTutorialCount) return LevelRoom{LevelRoom::Kind::Tutorial, number};
  if (number > kTutorialCount && number <= kLastLevelNumber) {
    return LevelRoom{LevelRoom::Kind::Level, number - kTutorialCount};
  }
  return std::nullopt;
}

std::optional<std::string> room_of_level_number(int number) {
  const auto room = level_room_of_number(number);
  if (!room) return std::nullopt;
  return room_name(*room);
}

std::optional<int> world_of_level(int level) {
  if (level < 1 || level > kLevelRoomCount) return std::nullopt;
  return (level + kLevelsPerWorld - 1) / kLevelsPerWorld;
}

std::optional<int> world_of_level_number(int number) {
  return world_of_level(number - kTutorialCount);
}

std::optional<int> world_of_room(std::string_view room) {
  const auto parsed = parse_level_room(room);
  if (!parsed || parsed->kind != LevelRoom::Kind::Level) return std::nullopt;
  return world_of_level(parsed->index);
}

int first_level_of_world(int world) {
  return kLevelsPerWorld * checked(world, kWorldCount, "world") - (kLevelsPerWorld - 1);
}

int last_level_of_world(int world) {
  return kLevelsPerWorld * checked(world, kWorldCount, "world");
}

bool is_last_level_of_world(int level) {
  return level >= 1 && level <= kLevelRoomCount && level % kLevelsPerWorld == 0;
}

std::optional<RoomKeys> room_keys(std::string_view room) {
  const auto parsed = parse_level_room(room);
  if (!parsed) return std::nullopt;
  const int number = level_number(*parsed);
  RoomKeys keys;
  keys.star_key = save_key::star_key(number);
  keys.next_current_level = number + 1;
  if (parsed->kind == LevelRoom::Kind::Tutorial) {
    keys.best_score_key = save_key::tutorial_best_score(parsed->index);
  } else {
    keys.best_score_key = save_key::level_best_score(parsed->index);
    keys.world = world_of_level(parsed->index);
    // After a world's last level the run is over: nothing to continue at.
    if (!is_last_level_of_world(parsed->index)) keys.next_classic_level = parsed->index + 1;
  }
  return keys;
}

}  // namespace hopland
