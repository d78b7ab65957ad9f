#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/ogg_stream.hpp"

namespace hopland {

// A track played from its Ogg stream through a small window of decoded
// frames, filled as playback reaches its end: a few kilobytes of PCM where the
// whole track would be megabytes. The mixer asks for frames in playing order;
// going back (a loop) rewinds the stream, and the first frame is kept aside
// so the join from the last frame to the first needs no rewind.
class MusicStream {
 public:
  static constexpr std::size_t kWindowFrames = 4096;

  explicit MusicStream(std::unique_ptr<OggStream> stream);

  [[nodiscard]] std::size_t frames() const { return frames_; }
  [[nodiscard]] int rate() const { return rate_; }
  [[nodiscard]] int channels() const { return channels_; }
  // Frame k's samples, or null past the end or once the stream has failed
  // (a damaged track plays on as silence). Called from the audio thread: it
  // decodes but neither allocates nor reads a file.
  const std::int16_t* frame(std::size_t k);

 private:
  bool fill_to(std::size_t k);

  std::unique_ptr<OggStream> stream_;
  std::size_t frames_ = 0;
  int rate_ = 0;
  int channels_ = 0;
  std::vector<std::int16_t> window_;
  std::size_t base_ = 0;   // track frame of the window's first frame
  std::size_t count_ = 0;  // frames in the window
  std::array<std::int16_t, 2> first_{};
  bool failed_ = false;
};

}  // namespace hopland
