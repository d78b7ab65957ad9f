// The one place that compiles the stb_vorbis decoder.
#include <climits>
#include <cstdlib>
#include <string>

#include "platform/audio_sample.hpp"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb/stb_vorbis.h>
#pragma GCC diagnostic pop

namespace hopland {
namespace {

// Owns one open decoder.
struct Decoder {
  stb_vorbis* v = nullptr;
  ~Decoder() {
    if (v) stb_vorbis_close(v);
  }
};

void open(Decoder& d, const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file) {
  if (bytes.size() > static_cast<std::size_t>(INT_MAX))
    throw AudioLoadError(file.string() + ": too large");
  int error = 0;
  d.v = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
  if (!d.v)
    throw AudioLoadError(file.string() + ": not a readable Ogg Vorbis stream (decoder error " +
                         std::to_string(error) + ")");
}

OggInfo info_of(Decoder& d, const std::filesystem::path& file) {
  const stb_vorbis_info vi = stb_vorbis_get_info(d.v);
  OggInfo info{static_cast<int>(vi.sample_rate), vi.channels,
               static_cast<std::size_t>(stb_vorbis_stream_length_in_samples(d.v))};
  if (info.channels != 1 && info.channels != 2)
    throw AudioLoadError(file.string() + ": " + std::to_string(info.channels) +
                         " channels (1 or 2 are supported)");
  if (info.frames == 0) throw AudioLoadError(file.string() + ": holds no samples");
  return info;
}

}  // namespace

OggInfo probe_ogg(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file) {
  Decoder d;
  open(d, bytes, file);
  return info_of(d, file);
}

AudioSample decode_ogg(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file) {
  Decoder d;
  open(d, bytes, file);
  const OggInfo info = info_of(d, file);
  AudioSample s;
  s.rate = info.rate;
  s.channels = info.channels;
  s.data.resize(info.frames * static_cast<std::size_t>(info.channels));
  std::size_t got = 0;
  while (got < info.frames) {
    const int n = stb_vorbis_get_samples_short_interleaved(
        d.v, info.channels, s.data.data() + got * static_cast<std::size_t>(info.channels),
        static_cast<int>((info.frames - got) * static_cast<std::size_t>(info.channels)));
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got < info.frames)
    throw AudioLoadError(file.string() + ": the stream breaks off after " + std::to_string(got) +
                         " of " + std::to_string(info.frames) + " samples");
  return s;
}

}  // namespace hopland
