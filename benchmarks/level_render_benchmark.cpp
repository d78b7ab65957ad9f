// What a frame of a level costs with the window's renderer: each level's
// recorded session drives the game, and every frame is drawn offscreen in
// software at 1280 x 720 (the renderer the window falls back to, and the one
// a machine without a GPU uses). The time per iteration is one whole frame:
// its update and its drawing, not the wait for the display.
//
//   build/benchmarks/level_render_benchmark --benchmark_filter=Level19
#include <benchmark/benchmark.h>

#include <string>

#include "level_session.hpp"
#include "platform/screenshot.hpp"

namespace hopland {
namespace {

using bench::kData;
using bench::Session;

void BM_LevelFrame(benchmark::State& state, const std::string& room) {
  Session session(room);
  OffscreenRenderer renderer(session.game->sprites(), kData);
  std::string error;
  // The first frames load the room's art: start-up, measured apart.
  for (int i = 0; i < 5; ++i) {
    session.advance();
    renderer.render(session.game->frame(), &error);
  }
  for (auto _ : state) {
    session.advance();
    if (!renderer.render(session.game->frame(), &error)) state.SkipWithError(error.c_str());
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace
}  // namespace hopland

int main(int argc, char** argv) {
  using hopland::bench::run_per_level;
  return run_per_level(
      argc, argv, "BM_LevelFrame", hopland::BM_LevelFrame, [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->Iterations(1800)->MeasureProcessCPUTime();
      });
}
