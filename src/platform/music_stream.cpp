/*
 * Serves a track's frames from a sliding window. frame() answers from the window when it can and
 * otherwise has fill_to() move it forward, or rewind first when the frame lies behind. A decoding
 * error sets failed_ for good, and every later call gives null.
 */
#include "platform/music_stream.hpp"

#include <algorithm>
#include <iostream>

namespace hopland {

// The stream is the first member, so the others can be set from it. The window gets its full size
// here and is only overwritten later.
MusicStream::MusicStream(std::unique_ptr<OggStream> stream)
    : stream_(std::move(stream)),
      frames_(stream_->info().frames),
      rate_(stream_->info().rate),
      channels_(stream_->info().channels),
      window_(kWindowFrames * static_cast<std::size_t>(channels_)) {
  if (fill_to(0))
    for (int c = 0; c < channels_; ++c)
      first_[static_cast<std::size_t>(c)] = window_[static_cast<std::size_t>(c)];
}

const std::int16_t* MusicStream::frame(std::size_t k) {
  if (failed_ || k >= frames_) return nullptr;
  if (k >= base_ && k < base_ + count_)
    return window_.data() + (k - base_) * static_cast<std::size_t>(channels_);
  // The window stays where it is; the rewind comes when a later frame behind it is asked for.
  if (k == 0) return first_.data();
  if (!fill_to(k)) return nullptr;
  return window_.data() + (k - base_) * static_cast<std::size_t>(channels_);
}

bool MusicStream::fill_to(std::size_t k) {
  try {
    if (k < base_) {
      stream_->rewind();
      base_ = 0;
      count_ = 0;
    }
    // Each window starts with the last frame of the one before, since at a
    // low pitch the frame before the next is still wanted; one far ahead (a
    // high pitch) skips through.
    const auto ch = static_cast<std::size_t>(channels_);
    while (k >= base_ + count_) {
      std::size_t kept = 0;
      // With a full first window of frames 0 to 4095, frame 4095 moves to the front and base_
      // becomes 4095, so the next full window ends at 8190.
      if (count_ > 0) {
        std::copy_n(window_.begin() + static_cast<std::ptrdiff_t>((count_ - 1) * ch), ch,
                    window_.begin());
        base_ += count_ - 1;
        kept = 1;
      }
      const std::size_t got = stream_->read(window_.data() + kept * ch, kWindowFrames - kept);
      if (got == 0) throw AudioLoadError(stream_->file().string() + ": ends before its length");
      count_ = kept + got;
    }
    return true;
  } catch (const AudioLoadError& e) {
    std::cerr << "hopland: " << e.what() << "\n";
    failed_ = true;
    return false;
  }
}

}  // namespace hopland
