// What the frame-skip governor costs per frame: one clock reading and one
// pass over its window (300 samples at 60 frames per second, 150 at 30).
// Frames of 16.7 ms are all measured; frames of 20 ms are over budget, so
// every other one is skipped and not measured.
#include <benchmark/benchmark.h>

#include "app/headless_audio.hpp"
#include "core/frame_skip_governor.hpp"
#include "core/register_core_types.hpp"
#include "platform/game.hpp"
#include "platform/room.hpp"
#include "platform/terrain.hpp"

namespace hopland {
namespace {

struct Level {
  HeadlessAudio audio{""};
  ManualClock clock;
  ScriptedDialogs dialogs;
  std::unique_ptr<Game> game;
  FrameSkipGovernor* governor = nullptr;

  explicit Level(int speed) {
    TypeRegistry types;
    register_runtime_types(types);
    register_core_types(types);
    game = std::make_unique<Game>(GameSetup{}, std::move(types), SpriteBank{},
                                  GameServicesBundle{&audio, &clock, &dialogs});
    RoomLayout layout;
    layout.name = "Level1";
    layout.file = "bench";
    layout.width = 640;
    layout.height = 360;
    layout.speed = speed;
    PlacedObject gov;
    gov.type = "FrameSkipGovernor";
    layout.objects.push_back(gov);
    game->start_layout(layout);
    governor = game->room().first_of<FrameSkipGovernor>();
  }
};

void BM_GovernorEndOfFrame(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  const std::int64_t frame_us = state.range(1);
  for (auto _ : state) {
    level.clock.advance(frame_us);
    level.governor->end_step();
    benchmark::DoNotOptimize(level.governor->drawing_enabled);
  }
  state.counters["skipping"] = level.governor->drawing_enabled == 0 ? 1 : 0;
}
BENCHMARK(BM_GovernorEndOfFrame)
    ->ArgNames({"fps", "frame_us"})
    ->Args({60, 16'667})
    ->Args({60, 20'000})
    ->Args({30, 33'333});

}  // namespace
}  // namespace hopland

BENCHMARK_MAIN();
