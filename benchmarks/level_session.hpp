#pragma once
// A level's recorded session driving the game as the headless runner does,
// for benchmarks of whole frames.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/game_assembly.hpp"
#include "app/headless_audio.hpp"
#include "app/script_feed.hpp"
#include "app/services_setup.hpp"
#include "platform/clock.hpp"
#include "platform/dialogs.hpp"

namespace hopland::bench {

inline const std::filesystem::path kData = HOPLAND_BENCH_DATA_DIR;
inline const std::filesystem::path kReplays = HOPLAND_BENCH_REPLAY_DIR;

// One level's session from its first frame, with its own save folder.
struct Session {
  std::filesystem::path save_dir;
  HeadlessAudio audio{kData};
  ManualClock clock;
  ScriptedDialogs dialogs;
  std::unique_ptr<Game> game;
  std::unique_ptr<ScriptFeed> feed;
  long frame = 0;

  explicit Session(const std::string& room)
      : save_dir(std::filesystem::temp_directory_path() / ("hopland-bench-" + room)) {
    std::filesystem::remove_all(save_dir);
    CommandLine cl;
    cl.room = room;
    game = assemble_game(cl, kData, save_dir, GameServicesBundle{&audio, &clock, &dialogs});
    provide_services(*game, cl);
    game->start_room(room);
    feed = std::make_unique<ScriptFeed>(load_input_script(kReplays / (room + ".txt")), &dialogs);
  }
  ~Session() { std::filesystem::remove_all(save_dir); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void advance() {
    feed->feed(*game, frame++);
    game->advance_frame();
    clock.advance(1'000'000 / game->room_speed());
  }
};

// The busiest levels, each with its recorded session.
inline constexpr const char* kLevels[] = {"Level19", "Level20", "Level15", "Level7", "Tutorial2"};

// Registers `fn` once per level as "<name>/<level>", set up by `configure`,
// and runs the benchmarks: the whole of a per-level benchmark's main.
inline int run_per_level(int argc, char** argv, const std::string& name,
                         void (*fn)(benchmark::State&, const std::string&),
                         const std::function<void(benchmark::internal::Benchmark*)>& configure) {
  for (const char* room : kLevels)
    configure(benchmark::RegisterBenchmark((name + "/" + room).c_str(), fn, std::string(room)));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace hopland::bench
