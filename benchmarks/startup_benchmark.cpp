// From nothing to a level's first picture, in process: the art catalogue
// read, the room built from its layout, one frame run and drawn offscreen in
// software at 1280 x 720 (which decodes the room's atlases). The window's
// whole-process figure, with SDL's window and the program's own loading, is
// measured by benchmarks/window_side_by_side.sh.
#include <benchmark/benchmark.h>

#include <string>

#include "level_session.hpp"
#include "platform/screenshot.hpp"

namespace hopland {
namespace {

void BM_StartToFirstFrame(benchmark::State& state, const std::string& room) {
  std::string error;
  for (auto _ : state) {
    bench::Session session(room);
    OffscreenRenderer renderer(session.game->sprites(), bench::kData);
    session.advance();
    if (!renderer.render(session.game->frame(), &error)) state.SkipWithError(error.c_str());
  }
}

}  // namespace
}  // namespace hopland

int main(int argc, char** argv) {
  using hopland::bench::run_per_level;
  return run_per_level(
      argc, argv, "BM_StartToFirstFrame", hopland::BM_StartToFirstFrame,
      [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond)->UseRealTime(); });
}
