// How long the renderer takes for a busy frame: a tiled backdrop behind the
// shader, a hundred sprites, a steady HUD. Run in software, so it is an
// upper bound for the window's accelerated renderer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/screenshot.hpp"

namespace hopland {
namespace {

// Rects and texts carry the fill cost; the atlas path is covered by the tests.
Frame busy_frame(int n) {
  Frame f;
  f.view = Box{static_cast<double>(n % 200), 0, 640.0 + n % 200, 360};
  f.port_w = 1280;
  f.port_h = 720;
  f.background = Color{120, 180, 230};
  Canvas room(f.room);
  room.shader(true);
  for (int i = 0; i < 12; ++i)
    room.rect(Box{i * 80.0, 120, i * 80.0 + 60, 260}, Color{60, 140, 60});
  room.shader(false);
  for (int i = 0; i < 100; ++i) {
    const double x = (i * 37) % 900, y = 100 + (i * 53) % 240;
    room.rect(Box{x, y, x + 24, y + 24}, Color{240, 200, 40}, i % 3 == 0 ? 0.5 : 1);
  }
  Canvas screen(f.screen);
  screen.shadowed_text("font_cookies", "SCORE 12300", 20, 10);
  screen.shadowed_text("font_cookies", "COINS 45", 20, 40);
  screen.shadowed_text("font_main", "LEVEL 3-2", 620, 10, HAlign::Right);
  return f;
}

void BM_OffscreenBusyFrame(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / "hopland_render_bench";
  std::filesystem::create_directories(data / "fonts");
  SpriteBank bank;
  OffscreenRenderer offscreen(bank, data);
  std::string error;
  int n = 0;
  for (auto _ : state) benchmark::DoNotOptimize(offscreen.render(busy_frame(n++), &error));
  state.counters["text_renders"] = static_cast<double>(offscreen.text_renders());
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_OffscreenBusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hopland
BENCHMARK_MAIN();
