// How fast the game simulates: every recorded level session, from its room's
// first frame to its last event, as the headless runner plays it (frames
// recorded as draw lists, nothing rendered). The figure is frames per second
// of CPU time; the room's loading is left out.
//
//   build/benchmarks/headless_replay_benchmark
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "level_session.hpp"

namespace hopland {
namespace {

void BM_ReplayFrames(benchmark::State& state, const std::string& room) {
  long frames = 0;
  std::optional<bench::Session> session;
  for (auto _ : state) {
    state.PauseTiming();  // loading the room, and leaving the last one, are not simulation
    session.reset();
    session.emplace(room);
    const long length = session->feed->length();
    state.ResumeTiming();
    for (long f = 0; f < length; ++f) session->advance();
    frames += length;
  }
  state.SetItemsProcessed(frames);
}

}  // namespace
}  // namespace hopland

int main(int argc, char** argv) {
  std::vector<std::string> rooms;
  for (const auto& entry : std::filesystem::directory_iterator(hopland::bench::kReplays))
    if (entry.path().extension() == ".txt") rooms.push_back(entry.path().stem().string());
  std::sort(rooms.begin(), rooms.end());
  for (const auto& room : rooms)
    benchmark::RegisterBenchmark(("BM_ReplayFrames/" + room).c_str(), hopland::BM_ReplayFrames,
                                 room)
        ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
