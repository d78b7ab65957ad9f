// WAV files: any bytes are a sound or one AudioLoadError naming the file.
#include <cstdint>
#include <vector>

#include "platform/audio_sample.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  try {
    const hopland::AudioSample s = hopland::parse_wav(bytes, "fuzz.wav");
    if (s.channels < 1 || s.channels > 2 ||
        s.data.size() % static_cast<std::size_t>(s.channels) != 0)
      __builtin_trap();
  } catch (const hopland::AudioLoadError&) {
  }
  return 0;
}
