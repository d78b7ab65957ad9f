#include "app/window_runner.hpp"

#include <exception>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <thread>

#include "app/game_assembly.hpp"
#include "app/script_feed.hpp"
#include "app/services_setup.hpp"
#include "platform/audio_mixer.hpp"
#include "platform/input_script.hpp"
#include "platform/save_location.hpp"
#include "platform/sdl/sdl_audio_device.hpp"
#include "platform/sdl/sdl_clock.hpp"
#include "platform/window_app.hpp"
#include "services/in_game_dialogs.hpp"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include "app/browser_page.hpp"
#include "app/room_warmup.hpp"
#endif

namespace hopland {

namespace {

// Everything a windowed run uses, in one place on the heap: a browser's
// loop goes on after the call that started it has returned.
struct WindowedRun {
  explicit WindowedRun(std::vector<ScriptEvent> script) : feed(std::move(script), nullptr) {}
  AudioMixer mixer;
  std::unique_ptr<SdlAudioDevice> device;
  SdlClock clock;
  InGameDialogs dialogs;
  std::unique_ptr<Game> game;
  ScriptFeed feed;
#if defined(__EMSCRIPTEN__)
  std::unique_ptr<RoomWarmup> warmup;
#endif
  std::unique_ptr<WindowLoop> loop;  // last: it stops before the game it drives goes
};

}  // namespace

int run_windowed(const CommandLine& cl, const char* argv0) {
  // A recorded session drives the window frame for frame, as it drives the
  // headless runner: for demos and for timing the real renderer.
  auto script = load_script_of(cl);
  if (!script) return 2;
  const auto data_dir = find_data_dir(cl, argv0);
  std::filesystem::path save_dir = cl.save_dir ? *cl.save_dir : default_save_dir();
  if (save_dir.empty()) save_dir = std::filesystem::current_path();

  auto run = std::make_unique<WindowedRun>(std::move(*script));
  bool started = false;
  auto load = [&] {
    // a broken sound file silences that sound, not the game
    for (const auto& fault : run->mixer.load_directory(data_dir))
      std::cerr << "hopland: " << fault << '\n';
    run->game = assemble_game(cl, data_dir, save_dir,
                              GameServicesBundle{&run->mixer, &run->clock, &run->dialogs});
    Game& g = *run->game;
    provide_services(g, cl);
#if defined(__EMSCRIPTEN__)
    // The page has the menus' data at the start and each world's package
    // later: a room whose layout has not come yet is waited for. A package's
    // files all land together, after those of the packages before it, so
    // its layouts come with their art and music.
    // Once the window is open, a room's first pages are loaded before it
    // starts, one a frame, on the loading screen.
    if (page_warms_rooms()) run->warmup = std::make_unique<RoomWarmup>(g.sprites());
    g.set_room_arrival([&g, r = run.get()](const std::string& room) {
      std::error_code ec;
      const auto layout = g.room_file(room);
      if (!std::filesystem::exists(layout, ec)) return false;
      return !r->loop || !r->warmup || r->warmup->ready(layout, *r->loop);
    });
#endif
    started = g.start_room(first_room(cl));
  };
#if defined(__EMSCRIPTEN__)
  load();
#else
  // The display's system starts on this thread while another loads the
  // game: each takes a few tens of milliseconds, and the first picture
  // waits for both.
  std::exception_ptr fault;
  {
    const DisplayStartEnvironment quiet_start;
    std::thread loader([&] {
      try {
        load();
      } catch (...) {
        fault = std::current_exception();
      }
    });
    start_display_system();
    loader.join();
  }
  if (fault) std::rethrow_exception(fault);
#endif
  if (!started) return 2;
  Game& game = *run->game;
  run->device = std::make_unique<SdlAudioDevice>(run->mixer);

  WindowOptions options;
  options.record = cl.record;
  options.fullscreen = cl.fullscreen;
  options.mapping_file = data_dir / "config" / "gamecontrollerdb.txt";
  options.clock = &run->clock;
  options.frames = cl.frames;
#if defined(__EMSCRIPTEN__)
  page_canvas_size(options.width, options.height);
#endif
  if (!run->feed.empty()) {
    WindowedRun* r = run.get();
    options.before_frame = [r](long f) { r->feed.feed(*r->game, f); };
  }
  run->loop = open_window(game, game.sprites(), data_dir, std::move(options));
  if (!run->loop) return 1;
#if defined(__EMSCRIPTEN__)
  // The page calls the pass from now on; the run lives as long as the page.
  std::shared_ptr<WindowedRun> page_run(std::move(run));
  WindowedRun* r = page_run.get();
  const auto arrived = [r, data_dir] {
    r->game->set_arrival_failed(nullptr);
    for (const auto& fault : r->mixer.load_arrivals(data_dir))
      std::cerr << "hopland: " << fault << '\n';
  };
  const auto failed = [r] {
    r->game->set_arrival_failed([] {
      EM_ASM({
        if (Module.hoplandRetry) Module.hoplandRetry();
      });
    });
  };
  run_on_page(*page_run->loop, *page_run->game, arrived, failed, [page_run]() mutable {
    const bool failed = page_run->game->stopped_on_error();
    page_run.reset();  // the game writes what its save still holds
    return failed ? 2 : 0;
  });
  return 0;
#else
  while (run->loop->pass()) {
  }
  return game.stopped_on_error() ? 2 : 0;
#endif
}

}  // namespace hopland
