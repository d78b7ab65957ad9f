#include "app/window_runner.hpp"

#include <iostream>

#include "app/game_assembly.hpp"
#include "app/headless_audio.hpp"
#include "core/save_store.hpp"
#include "platform/save_location.hpp"
#include "platform/sdl/sdl_clock.hpp"
#include "platform/window_app.hpp"

namespace hopland {

int run_windowed(const CommandLine& cl, const char* argv0) {
  const auto data_dir = find_data_dir(cl, argv0);
  std::filesystem::path save_dir = cl.save_dir ? *cl.save_dir : default_save_dir();
  if (save_dir.empty()) save_dir = std::filesystem::current_path();
  std::error_code ec;
  std::filesystem::create_directories(save_dir, ec);

  std::vector<std::string> art_errors;
  SpriteBank bank = load_art(data_dir, art_errors);
  for (const auto& e : art_errors) std::cerr << "hopland: " << e << '\n';

  HeadlessAudio audio(data_dir);
  SdlClock clock;
  ScriptedDialogs dialogs;
  Game game(make_setup(cl, data_dir, save_dir), make_type_registry(), bank,
            GameServicesBundle{&audio, &clock, &dialogs});
  game.provide(std::make_shared<SaveStore>(save_dir));
  if (!game.start_room(first_room(cl))) return 2;

  WindowOptions options;
  options.record = cl.record;
  options.fullscreen = cl.fullscreen;
  options.mapping_file = data_dir / "config" / "gamecontrollerdb.txt";
  return run_window(game, game.sprites(), data_dir, options);
}

}  // namespace hopland
