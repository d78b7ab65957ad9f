#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace hopland {

// A sound or music file that cannot be read; the message names the file.
class AudioLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Decoded PCM, interleaved when it has two channels.
struct AudioSample {
  int rate = 0;
  int channels = 0;  // 1 or 2
  std::vector<std::int16_t> data;
  [[nodiscard]] std::size_t frames() const {
    return channels ? data.size() / static_cast<std::size_t>(channels) : 0;
  }
  [[nodiscard]] double seconds() const { return rate ? static_cast<double>(frames()) / rate : 0.0; }
};

// Reads a PCM WAV (8 or 16 bit integer, or 32-bit float; mono or stereo).
AudioSample load_wav(const std::filesystem::path& file);
AudioSample parse_wav(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file);

// Ogg Vorbis: a quick check of the headers and the length, and the full decode.
struct OggInfo {
  int rate = 0;
  int channels = 0;
  std::size_t frames = 0;
};
OggInfo probe_ogg(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file);
AudioSample decode_ogg(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file);

// The bytes of a sound file: only a regular file, of at most 64 MiB.
std::vector<std::uint8_t> read_audio_file(const std::filesystem::path& file);

// The sound and music files under the data folder, in name order:
// sound/<name>.wav, then music/<name>.ogg.
std::vector<std::filesystem::path> sound_files(const std::filesystem::path& data_dir);

// Length in seconds of every sound/<name>.wav and music/<name>.ogg under the
// data folder, by name; used where the game's time has to follow the sounds.
// A file that cannot be read is left out, its fault added to `faults`.
std::map<std::string, double> read_sound_lengths(const std::filesystem::path& data_dir,
                                                 std::vector<std::string>* faults = nullptr);

}  // namespace hopland
