#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "platform/game.hpp"

namespace hopland {

// Where the compiled data lives: --data-dir, else data/ beside the
// executable, else the build's data folder.
std::filesystem::path find_data_dir(const CommandLine& cl, const char* argv0);

// Registers every object type of the game, in one place.
TypeRegistry make_type_registry();

// Loads the compiled art; problems are added to `errors` and the game goes on.
SpriteBank load_art(const std::filesystem::path& data_dir, std::vector<std::string>& errors);

// The set-up both the window and the headless runner share.
GameSetup make_setup(const CommandLine& cl, const std::filesystem::path& data_dir,
                     const std::filesystem::path& save_dir);

// The game both runners share: the art loaded (its problems printed), the
// save store of save_dir handed in (the folder made when missing).
std::unique_ptr<Game> assemble_game(const CommandLine& cl, const std::filesystem::path& data_dir,
                                    const std::filesystem::path& save_dir,
                                    GameServicesBundle services);

// The first room to build: --room, the --room-file's name, or StartRoom.
std::string first_room(const CommandLine& cl);

}  // namespace hopland
