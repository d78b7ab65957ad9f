// musicc [--stats] <song.txt> <out.ogg>: renders a song into a seamless loop.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <iostream>

#include "ogg_writer.hpp"
#include "sequencer.hpp"
#include "song_parser.hpp"

int main(int argc, char** argv) {
  bool stats = argc == 4 && std::strcmp(argv[1], "--stats") == 0;
  if (argc != 3 && !stats) {
    std::cerr << "usage: musicc [--stats] <song.txt> <out.ogg>\n";
    return 2;
  }
  const char* in = argv[stats ? 2 : 1];
  const char* out = argv[stats ? 3 : 2];
  try {
    const auto song = hopland::music::load_song(in);
    auto audio = hopland::music::render(song);
    double peak = 0, sum = 0;
    // Gathers the largest magnitude and the sum of squares over both channels together; the
    // squares are needed only for the rms below.
    for (float s : audio.stereo) {
      peak = std::max(peak, static_cast<double>(std::abs(s)));
      sum += static_cast<double>(s) * s;
    }
    // Headroom for the encoder's ripple: a loud mix is scaled, never clipped.
    constexpr double kCeiling = 0.89;
    if (peak > kCeiling) {
      const auto gain = static_cast<float>(kCeiling / peak);
      for (float& s : audio.stereo) s *= gain;
      // The sum of squares changes with the square of the gain, so the rms fits the scaled audio
      // without a second pass: at gain 0.5 the sum falls to a quarter.
      sum *= static_cast<double>(gain) * gain;
      std::cerr << "musicc: " << in << ": peak " << peak << " scaled down to " << kCeiling
                << " (lower \"master\")\n";
      peak = kCeiling;
    }
    hopland::music::write_ogg(out, audio, song.quality, song.title);
    if (stats) {
      // Without samples this would divide by zero, so the count is at least 1.
      const double rms = std::sqrt(sum / std::max<std::size_t>(1, audio.stereo.size()));
      // The floor of 1e-9 keeps log10 away from zero, so silence prints as -180 dBFS. The levels
      // describe the samples handed to the encoder, not the decoded file.
      std::cout << out << ": " << audio.frames() << " frames, "
                << static_cast<double>(audio.frames()) / audio.rate << " s, peak "
                << 20 * std::log10(std::max(peak, 1e-9)) << " dBFS, rms "
                << 20 * std::log10(std::max(rms, 1e-9)) << " dBFS\n";
    }
  } catch (const std::exception& e) {
    std::cerr << "musicc: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
