// How much an overlap query costs in a level of 100 instances and in one of
// 10,000: the grid keeps the two close.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/headless_audio.hpp"
#include "platform/game.hpp"
#include "platform/room.hpp"
#include "platform/terrain.hpp"

namespace hopland {
namespace {

class Crate final : public Instance {
 public:
  void create() override { local_box = Box{0, 0, 48, 48}; }
};

class Probe final : public Instance {
 public:
  void create() override { local_box = Box{-20, -80, 20, 0}; }
};

struct Level {
  // The game is handed the addresses of these three services, so they are declared before it:
  // members are destroyed in reverse order, and the game goes first.
  HeadlessAudio audio{""};
  ManualClock clock;
  ScriptedDialogs dialogs;
  std::unique_ptr<Game> game;

  explicit Level(int crates) {
    TypeRegistry types;
    register_runtime_types(types);
    types.add<Crate>("Crate", Kind::Block);
    types.add<Probe>("Probe", Kind::Player);
    game = std::make_unique<Game>(GameSetup{}, std::move(types), SpriteBank{},
                                  GameServicesBundle{&audio, &clock, &dialogs});
    // crates spread at the same density whatever the level's length
    RoomLayout layout;
    layout.name = "Bench";
    // The height stays fixed at ten rows and only the width grows: 100 crates give 10 columns and
    // a width of 1160, 10,000 give 1000 columns and 96,200. Crate 37 lands in column 3, row 7, at
    // (288, 672).
    const int per_row = 10;
    const int columns = crates / per_row;
    layout.width = columns * 96.0 + 200;
    layout.height = per_row * 96.0 + 200;
    for (int i = 0; i < crates; ++i) {
      PlacedObject o;
      o.type = "Crate";
      o.x = (i / per_row) * 96.0;
      o.y = (i % per_row) * 96.0;
      layout.objects.push_back(o);
    }
    PlacedObject p;
    p.type = "Probe";
    layout.objects.push_back(p);
    game->start_layout(layout);
  }
};

void BM_OverlapQuery(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  Room& room = level.game->room();
  Instance& probe = *room.first(Kind::Player);
  double x = 0;
  for (auto _ : state) {
    // The probe moves 7 units a pass and wraps, so x runs from 30 to just under 930. That is
    // inside the 1160 width of the smaller level, so both sizes ask about the same stretch of
    // crates and differ in how many lie elsewhere.
    probe.x = 30 + std::fmod(x, 900.0);
    probe.y = 90;
    x += 7;
    benchmark::DoNotOptimize(room.overlapping(probe, Kind::Solid, 0, 1));
    benchmark::DoNotOptimize(room.point_in(Kind::Solid, probe.x + 50, probe.y));
  }
}
BENCHMARK(BM_OverlapQuery)->Arg(100)->Arg(10000);

}  // namespace
}  // namespace hopland

BENCHMARK_MAIN();
