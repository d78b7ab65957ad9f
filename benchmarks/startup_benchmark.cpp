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

void register_levels() {
  for (const char* room : {"Level19", "Level20", "Level15", "Level7", "Tutorial2"})
    benchmark::RegisterBenchmark((std::string("BM_StartToFirstFrame/") + room).c_str(),
                                 BM_StartToFirstFrame, std::string(room))
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

}  // namespace
}  // namespace hopland

int main(int argc, char** argv) {
  hopland::register_levels();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
