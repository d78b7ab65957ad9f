/*
 * Puts a game together from the command line: art, type registry and setup are made first and
 * passed to the Game, then the save store, the background hook and the optional debug service are
 * attached. Starting a room is left to the caller, with first_room to choose the name. Errors from
 * loading the art are printed and do not stop the assembly.
 */
#include "app/game_assembly.hpp"

#include <iostream>

#include "app/load_art.hpp"
#include "app/register_types.hpp"
#include "core/debug_options.hpp"
#include "core/room_catalogue.hpp"
#include "core/save_upkeep.hpp"

namespace hopland {

std::filesystem::path find_data_dir(const CommandLine& cl, const char* argv0) {
  if (cl.data_dir) return *cl.data_dir;
  std::error_code ec;
  // The folder beside the program counts only if it holds rooms; otherwise the built-in default is
  // returned unchecked. The error_code overloads report a failed lookup without throwing.
  const auto beside = std::filesystem::absolute(argv0, ec).parent_path() / "data";
  if (!ec && std::filesystem::exists(beside / "rooms", ec)) return beside;
  return HOPLAND_DEFAULT_DATA_DIR;
}

TypeRegistry make_type_registry() {
  TypeRegistry types;
  register_all_types(types);
  return types;
}

SpriteBank load_art(const std::filesystem::path& data_dir, std::vector<std::string>& errors) {
  SpriteBank bank;
  load_game_art(data_dir, bank, errors);
  return bank;
}

GameSetup make_setup(const CommandLine& cl, const std::filesystem::path& data_dir,
                     const std::filesystem::path& save_dir) {
  GameSetup setup;
  setup.data_dir = data_dir;
  setup.save_dir = save_dir;
  if (cl.os) setup.platform.os = *cl.os;
  if (cl.display) {
    setup.platform.display_w = cl.display->first;
    setup.platform.display_h = cl.display->second;
  }
  setup.seed = cl.seed;
  setup.room_order = room_catalogue();
  // Registers the file under the name first_room gives, which is its stem when --room is absent:
  // levels/Cave.txt becomes Cave, so the file and the starting room share one name.
  if (cl.room_file) setup.room_files.emplace_back(first_room(cl), *cl.room_file);
  return setup;
}

std::unique_ptr<Game> assemble_game(const CommandLine& cl, const std::filesystem::path& data_dir,
                                    const std::filesystem::path& save_dir,
                                    GameServicesBundle services) {
  std::error_code ec;
  std::filesystem::create_directories(save_dir, ec);
  std::vector<std::string> art_errors;
  SpriteBank bank = load_art(data_dir, art_errors);
  for (const auto& e : art_errors) std::cerr << "hopland: " << e << '\n';
  // The Game lives on the heap, so the plain pointer kept by the background hook below stays valid
  // when the unique_ptr is returned.
  auto game = std::make_unique<Game>(make_setup(cl, data_dir, save_dir), make_type_registry(),
                                     std::move(bank), services);
  install_save_store(*game, std::make_shared<SaveStore>(save_dir));
  // The system may stop a game in the background without a word: whatever
  // the save holds that is not on the disk yet goes there first.
  game->on_background([g = game.get()] { flush_save(*g); });
  if (cl.debug) game->provide(std::make_shared<DebugOptions>(DebugOptions{true}));
  return game;
}

std::string first_room(const CommandLine& cl) {
  if (cl.room) return *cl.room;
  if (cl.room_file) return cl.room_file->stem().string();
  return named_room::kStart;
}

}  // namespace hopland
