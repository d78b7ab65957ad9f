// Ogg Vorbis files: any bytes are checked and decoded, or give one
// AudioLoadError naming the file; what decodes has the length the check said.
#include <cstdint>
#include <vector>

#include "platform/audio_sample.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  try {
    const hopland::OggInfo info = hopland::probe_ogg(bytes, "fuzz.ogg");
    const hopland::AudioSample s = hopland::decode_ogg(bytes, "fuzz.ogg");
    if (s.frames() != info.frames || s.channels != info.channels) __builtin_trap();
  } catch (const hopland::AudioLoadError&) {
  }
  return 0;
}
