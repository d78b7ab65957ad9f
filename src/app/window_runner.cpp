#include "app/window_runner.hpp"

#include <iostream>

#include "app/game_assembly.hpp"
#include "app/script_feed.hpp"
#include "app/services_setup.hpp"
#include "services/in_game_dialogs.hpp"
#include "platform/audio_mixer.hpp"
#include "platform/input_script.hpp"
#include "platform/save_location.hpp"
#include "platform/sdl/sdl_audio_device.hpp"
#include "platform/sdl/sdl_clock.hpp"
#include "platform/window_app.hpp"

namespace hopland {

int run_windowed(const CommandLine& cl, const char* argv0) {
  // A recorded session drives the window frame for frame, as it drives the
  // headless runner: for demos and for timing the real renderer.
  auto script = load_script_of(cl);
  if (!script) return 2;
  const auto data_dir = find_data_dir(cl, argv0);
  std::filesystem::path save_dir = cl.save_dir ? *cl.save_dir : default_save_dir();
  if (save_dir.empty()) save_dir = std::filesystem::current_path();

  MixerOptions mixing;
  mixing.decode_music_in_background = true;  // the frame that starts a level never waits for its track
  AudioMixer mixer(mixing);
  // a broken sound file silences that sound, not the game
  for (const auto& fault : mixer.load_directory(data_dir)) std::cerr << "hopland: " << fault << '\n';
  SdlAudioDevice device(mixer);
  SdlClock clock;
  InGameDialogs dialogs;
  auto owned = assemble_game(cl, data_dir, save_dir, GameServicesBundle{&mixer, &clock, &dialogs});
  Game& game = *owned;
  provide_services(game, cl);
  if (!game.start_room(first_room(cl))) return 2;

  WindowOptions options;
  options.record = cl.record;
  options.fullscreen = cl.fullscreen;
  options.mapping_file = data_dir / "config" / "gamecontrollerdb.txt";
  options.clock = &clock;
  options.frames = cl.frames;
  ScriptFeed feed(std::move(*script), nullptr);
  if (!feed.empty()) options.before_frame = [&](long f) { feed.feed(game, f); };
  const int status = run_window(game, game.sprites(), data_dir, options);
  return game.stopped_on_error() ? 2 : status;
}

}  // namespace hopland
