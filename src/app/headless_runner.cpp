/*
 * Plays a game frame by frame without a window, fed by scripted input. run_headless loads the
 * script, builds the game on recorded audio, a hand-moved clock and scripted dialogs, and starts
 * the first room. Each pass then feeds input, advances the game and its clock, gathers sounds and
 * calls, and may take screenshots and a dump. A failed set-up returns 2 at once, while a failed
 * screenshot lets the run go on and shows in the exit code.
 */
#include "app/headless_runner.hpp"

#include <algorithm>
#include <fstream>
#include <iostream>

#include "app/dump.hpp"
#include "app/game_assembly.hpp"
#include "app/headless_audio.hpp"
#include "app/script_feed.hpp"
#include "app/services_setup.hpp"
#include "app/temp_dir.hpp"
#include "platform/input_script.hpp"
#include "platform/room.hpp"
#include "platform/screenshot.hpp"

namespace hopland {

int run_headless(const CommandLine& cl, const char* argv0) {
  auto script = load_script_of(cl);
  if (!script) return 2;
  const auto data_dir = find_data_dir(cl, argv0);
  TempDir temp;
  const std::filesystem::path save_dir = cl.save_dir ? *cl.save_dir : temp.path();
  HeadlessAudio audio(data_dir);
  for (const auto& fault : audio.load_faults()) std::cerr << "hopland: " << fault << '\n';
  ManualClock clock;
  ScriptedDialogs dialogs;
  // The game is handed the addresses of audio, clock and dialogs, so they and temp are declared
  // before it and destroyed after it.
  auto owned = assemble_game(cl, data_dir, save_dir, GameServicesBundle{&audio, &clock, &dialogs});
  Game& game = *owned;
  provide_services(game, cl);
  if (!game.start_room(first_room(cl))) return 2;

  ScriptFeed feed(std::move(*script), &dialogs);
  // --frames wins over the script's length; with neither, a single frame runs.
  long frames = 1;
  if (cl.frames)
    frames = *cl.frames;
  else if (!feed.empty())
    frames = feed.length();

  std::ofstream dump_out;
  if (cl.dump) {
    dump_out.open(*cl.dump, std::ios::binary | std::ios::trunc);
    if (!dump_out) {
      std::cerr << "hopland: " << cl.dump->string() << ": cannot be written\n";
      return 2;
    }
  }
  std::vector<std::string> sounds, calls;
  // Adds to what is already gathered: sounds and calls pile up over the frames until write_dump
  // prints and clears them.
  auto collect = [&] {
    for (auto& s : audio.take_started()) sounds.push_back(std::move(s));
    for (auto& c : game.take_calls()) calls.push_back(std::move(c));
    for (auto& c : dialogs.take_calls()) calls.push_back(std::move(c));
  };
  auto write_dump = [&] {
    dump_out << dump_frame(game, sounds, calls, cl.dump_only ? &*cl.dump_only : nullptr).dump()
             << '\n';
    sounds.clear();
    calls.clear();
  };

  // Screenshots use the window's renderer offscreen. Frames that take a
  // capture are drawn too, so a later screenshot can show what they kept.
  std::unique_ptr<OffscreenRenderer> renderer;
  auto shoot = [&](const Frame& frame, long f) {
    const bool captures =
        std::any_of(frame.room.begin(), frame.room.end(),
                    [](const DrawCmd& c) { return std::holds_alternative<CaptureCmd>(c); }) ||
        std::any_of(frame.screen.begin(), frame.screen.end(),
                    [](const DrawCmd& c) { return std::holds_alternative<CaptureCmd>(c); });
    const bool wanted = std::any_of(cl.screenshots.begin(), cl.screenshots.end(),
                                    [&](const ScreenshotRequest& s) { return s.frame == f; });
    if (!captures && !wanted) return true;
    // Made at the first frame that must be drawn, then reused for the rest of the run.
    if (!renderer) renderer = std::make_unique<OffscreenRenderer>(game.sprites(), data_dir);
    std::string error;
    if (!renderer->render(frame, &error)) {
      std::cerr << "hopland: screenshot of frame " << f << ": " << error << '\n';
      return false;
    }
    bool ok = true;
    for (const auto& shot : cl.screenshots)
      if (shot.frame == f && !renderer->save_png(shot.file, &error)) {
        std::cerr << "hopland: screenshot " << shot.file.string() << ": " << error << '\n';
        ok = false;
      }
    return ok;
  };

  int status = 0;
  for (long f = 0; f < frames && !game.quit_requested(); ++f) {
    feed.feed(game, f);
    game.advance_frame();
    clock.advance(1'000'000 / game.room_speed());
    collect();
    if (!cl.screenshots.empty() && !shoot(game.frame(), f)) status = 2;
    // f counts from 0, so a dump_every of 10 writes after f = 9, 19 and so on. With 0 the loop
    // writes nothing, and the one dump after it holds the whole run's sounds and calls.
    if (cl.dump && cl.dump_every > 0 && (f + 1) % cl.dump_every == 0) write_dump();
  }
  if (cl.dump && (cl.dump_every == 0 || frames % cl.dump_every != 0)) write_dump();
  if (game.stopped_on_error()) status = 2;
  return status;
}

}  // namespace hopland
