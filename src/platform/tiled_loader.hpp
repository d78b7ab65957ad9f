#pragma once
#include <filesystem>
#include <string_view>

#include "platform/room_layout.hpp"

namespace hopland {

// Reads a room from a Tiled map (.tmj, JSON), with its tilesets (.tsj or
// embedded). Tile layers are drawn as they are; their tiles whose tileset
// gives them a "collision" property ("solid" or "oneway") also become Solid
// or OneWay terrain boxes, merged along each row. Object layers place
// objects whose class (or type) is the object type's name.
// Throws LayoutError naming the file, the object and the fault.
RoomLayout load_tiled_room(const std::filesystem::path& file, const std::string& room_name);
// The same from the map's text; its tilesets are looked for beside `file`.
RoomLayout parse_tiled_room(std::string_view text, const std::filesystem::path& file,
                            const std::string& room_name);

}  // namespace hopland
