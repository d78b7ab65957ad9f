// Cost of one device buffer (1024 stereo frames at 48 kHz, about 21 ms of
// sound) with every voice busy: the audio thread must finish it far sooner.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio_mixer.hpp"

namespace {

void BM_MixFullVoices(benchmark::State& state) {
  hopland::MixerOptions options;
  options.voices = static_cast<std::size_t>(state.range(0));
  hopland::AudioMixer mixer(options);
  std::vector<std::int16_t> tone(22050);
  for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<std::int16_t>((i % 50) * 300);
  mixer.add_sample("tone", hopland::AudioSample{22050, 1, tone});
  mixer.set_pitch("tone", 1.1);
  for (long v = 0; v < state.range(0); ++v) mixer.play("tone", true);
  std::vector<float> out(2048);
  for (auto _ : state) {
    mixer.mix(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_MixFullVoices)->Arg(8)->Arg(32);

}  // namespace

BENCHMARK_MAIN();
