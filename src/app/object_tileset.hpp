#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "platform/canvas.hpp"
#include "platform/game.hpp"

namespace hopland {

// What an object of a type looks like when it is made: the sprites its draw
// puts in the room, relative to its position, and the size of a picture
// that holds them with that position in its middle. Tiled's object tileset
// centres its tile objects on their point (objectalignment "center"), so a
// tile object's point is the object's position and its picture sits where
// the game draws it.
struct ObjectPicture {
  std::string type;
  std::vector<DrawSpriteCmd> draws;
  int width = 0, height = 0;
};

// Every registered type that draws a sprite when it is made, in registration
// order: each is made alone in an empty room of `game`.
std::vector<ObjectPicture> object_pictures(Game& game);

// The object tileset's description (an image-collection tileset that Tiled
// 1.8 reads): a tile per picture whose type is the object type, its image
// "objects/<Type>.png" beside the tileset. Tile ids already given in
// `previous` (the file this one replaces) stay, so maps keep their pictures;
// new types take the next free ids.
nlohmann::ordered_json object_tileset(const std::vector<ObjectPicture>& pictures,
                                      const nlohmann::json& previous);

// --export-tiled-objects FILE: writes the description and paints its
// pictures. --tiled-object-pictures FILE: paints the pictures the
// description names, at its sizes, and leaves it alone (the build's step).
// Faults go to `err`; 0 when all is written, 2 otherwise.
int export_tiled_objects(const CommandLine& cl, const char* argv0, std::ostream& err);

}  // namespace hopland
