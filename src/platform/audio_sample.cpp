/*
 * Finds the game's sound files, reads them whole, decodes WAV data to 16-bit samples and measures
 * lengths. A WAV goes through read_audio_file and then parse_wav, which works on bytes alone.
 * Faults found on the way leave as an AudioLoadError starting with the file's path;
 * read_sound_lengths catches them per file, the other functions let them through.
 */
#include "platform/audio_sample.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace hopland {
namespace {

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& what) {
  throw AudioLoadError(file.string() + ": " + what);
}

// Builds the little-endian value byte by byte, so neither the host's byte order nor the pointer's
// alignment matters.
std::uint32_t u32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}
std::uint16_t u16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

}  // namespace

std::vector<std::uint8_t> read_audio_file(const std::filesystem::path& file) {
  constexpr std::uintmax_t kMaxBytes = 64u << 20;
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (!std::filesystem::exists(status)) fail(file, "cannot be opened");
  if (!std::filesystem::is_regular_file(status)) fail(file, "is not a regular file");
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) fail(file, "cannot be opened");
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (size > kMaxBytes) fail(file, "is larger than a sound file may be");
  std::ifstream in(file, std::ios::binary);
  if (!in) fail(file, "cannot be opened");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  // The count catches a file that became shorter after its size was taken. An empty file passes
  // and gives no bytes.
  if (in.bad() || static_cast<std::uintmax_t>(in.gcount()) != size) fail(file, "read failed");
  return bytes;
}

AudioSample load_wav(const std::filesystem::path& file) {
  return parse_wav(read_audio_file(file), file);
}

AudioSample parse_wav(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    fail(file, "not a RIFF/WAVE file");
  int format = 0, channels = 0, bits = 0;
  std::uint32_t rate = 0;
  bool have_fmt = false;
  const std::uint8_t* data = nullptr;
  std::size_t data_size = 0;
  std::size_t at = 12;
  // Chunks may come in any order and unknown ones are stepped over. Fewer than 8 bytes at the end
  // can't hold a chunk header and are ignored.
  while (at + 8 <= bytes.size()) {
    const std::uint8_t* chunk = bytes.data() + at;
    const std::size_t size = u32(chunk + 4);
    // The loop condition keeps this subtraction from going below zero, while adding `size` to `at`
    // could wrap where size_t has 32 bits.
    if (size > bytes.size() - at - 8)
      fail(file, "chunk \"" + std::string(chunk, chunk + 4) + "\" runs past the end of the file");
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // The fields read below end at byte 16 of the chunk's body.
      if (size < 16) fail(file, "the fmt chunk is too short");
      format = u16(chunk + 8);
      channels = u16(chunk + 10);
      rate = u32(chunk + 12);
      bits = u16(chunk + 22);
      if (format == 0xFFFE && size >= 40) format = u16(chunk + 8 + 24);  // extensible: sub-format
      have_fmt = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      data = chunk + 8;
      data_size = size;
    }
    // A body of 5 bytes moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);  // chunks are padded to an even size
  }
  if (!have_fmt) fail(file, "has no fmt chunk");
  // A data chunk of size zero still sets the pointer, so it passes and yields a sample without
  // frames, which AudioMixer::play skips.
  if (!data) fail(file, "has no data chunk");
  if (channels != 1 && channels != 2)
    fail(file, std::to_string(channels) + " channels (1 or 2 are supported)");
  if (rate < 1000 || rate > 192000)
    fail(file, "sample rate " + std::to_string(rate) + " is not usable");
  const bool pcm = format == 1 && (bits == 8 || bits == 16);
  const bool flt = format == 3 && bits == 32;
  if (!pcm && !flt)
    fail(file, "format " + std::to_string(format) + " with " + std::to_string(bits) +
                   " bits (16-bit or 8-bit PCM or 32-bit float are supported)");

  AudioSample s;
  s.rate = static_cast<int>(rate);
  s.channels = channels;
  const std::size_t width = static_cast<std::size_t>(bits / 8);
  // Drops a partial last frame: 10 bytes of 16-bit stereo are 5 samples, of which 4 are kept.
  const std::size_t count =
      data_size / width / static_cast<std::size_t>(channels) * static_cast<std::size_t>(channels);
  s.data.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* p = data + i * width;
    if (bits == 8) {
      // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
      // 32512.
      s.data[i] = static_cast<std::int16_t>((int(p[0]) - 128) * 256);
    } else if (bits == 16) {
      s.data[i] = static_cast<std::int16_t>(u16(p));
    } else {
      float f;
      std::uint32_t raw = u32(p);
      std::memcpy(&f, &raw, 4);
      // Clamping wouldn't remove a NaN, and rounding one has no defined result, so it becomes
      // silence, as do infinities.
      if (!std::isfinite(f)) f = 0;
      s.data[i] = static_cast<std::int16_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f));
    }
  }
  return s;
}

// A missing folder simply adds nothing. The extension must match exactly, so "coin.WAV" is passed
// over.
std::vector<std::filesystem::path> sound_files(const std::filesystem::path& data_dir) {
  std::vector<std::filesystem::path> all;
  std::error_code ec;
  for (const auto& [folder, ext] : {std::pair{"sound", ".wav"}, std::pair{"music", ".ogg"}}) {
    const auto dir = data_dir / folder;
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(dir, ec))
      for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ext) files.push_back(entry.path());
    // Directory order is unspecified; sorting gives the same order on every machine.
    std::sort(files.begin(), files.end());
    all.insert(all.end(), files.begin(), files.end());
  }
  return all;
}

// Tracks come after effects in the list, so a readable track replaces the length of an effect with
// the same name.
std::map<std::string, double> read_sound_lengths(const std::filesystem::path& data_dir,
                                                 std::vector<std::string>* faults) {
  std::map<std::string, double> lengths;
  for (const auto& file : sound_files(data_dir)) {
    try {
      const auto name = file.stem().string();
      if (file.extension() == ".wav") {
        lengths[name] = load_wav(file).seconds();
      } else {
        const auto info = probe_ogg(read_audio_file(file), file);
        lengths[name] = static_cast<double>(info.frames) / info.rate;
      }
    } catch (const AudioLoadError& e) {
      if (faults) faults->push_back(e.what());
    }
  }
  return lengths;
}

}  // namespace hopland
