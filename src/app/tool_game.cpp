/*
 * Builds a game for tools from the command line with its room file removed, backed by services
 * that the ToolGame itself owns.
 */
#include "app/tool_game.hpp"

#include "app/game_assembly.hpp"
#include "app/services_setup.hpp"

namespace hopland {

namespace {
CommandLine without_room(CommandLine cl) {
  cl.room_file.reset();
  return cl;
}
}  // namespace

ToolGame::ToolGame(const CommandLine& cl, const std::filesystem::path& data_dir)
    : audio_(data_dir) {
  const CommandLine quiet = without_room(cl);
  // The game receives pointers to members declared before game_, so they are destroyed after it.
  game_ =
      assemble_game(quiet, data_dir, temp_.path(), GameServicesBundle{&audio_, &clock_, &dialogs_});
  provide_services(*game_, quiet);
}

}  // namespace hopland
