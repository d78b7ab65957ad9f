#pragma once
#include <vector>

#include "song.hpp"

namespace hopland::music {

struct Rendered {
  int rate = 0;
  std::vector<float> stereo;  // interleaved left, right; exactly one loop
  [[nodiscard]] std::size_t frames() const { return stereo.size() / 2; }
};

// Plays the order twice and keeps the second pass, so the notes and echoes
// that ring past the end of the loop are already sounding at its start: the
// loop's end joins its start without a gap or a click. The loop is exactly
// round(rows * samples per row) frames long.
Rendered render(const Song& song);

}  // namespace hopland::music
