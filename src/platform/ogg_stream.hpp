#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio_sample.hpp"

namespace hopland {

// One Ogg Vorbis stream over bytes it keeps, decoded a piece at a time, so a
// track never has to be held whole as PCM. Every fault is an AudioLoadError
// naming the file; nothing a file holds makes it read outside the bytes.
class OggStream {
 public:
  // Reads the headers and the length.
  OggStream(std::vector<std::uint8_t> bytes, std::filesystem::path file);
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  [[nodiscard]] const OggInfo& info() const { return info_; }
  [[nodiscard]] const std::filesystem::path& file() const { return file_; }
  // Decodes up to `frames` frames (interleaved 16-bit) into `out` and says
  // how many; 0 once the stream has ended.
  std::size_t read(std::int16_t* out, std::size_t frames);
  // Back to the first frame, exactly.
  void rewind();

 private:
  struct State;
  [[noreturn]] void fail(const std::string& what) const;

  std::unique_ptr<State> state_;
  std::filesystem::path file_;
  OggInfo info_;
};

}  // namespace hopland
