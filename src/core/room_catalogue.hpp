#pragma once
#include <string>
#include <vector>

namespace hopland {

// The rooms that code goes to or tests by name, besides the levels and the
// world menus (level_room(), world_menu_room()).
namespace named_room {
inline constexpr const char* kStart = "StartRoom";
inline constexpr const char* kMenu = "MenuRoom";
inline constexpr const char* kSettings = "SettingsRoom";
inline constexpr const char* kShop = "ShopRoom";
inline constexpr const char* kLevelSelect = "LevelSelectRoom";
}  // namespace named_room

// Every room of the game in room order: StartRoom, the menus, the world
// menus, the five tutorials and the thirty levels.
const std::vector<std::string>& room_catalogue();

}  // namespace hopland
