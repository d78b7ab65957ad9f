#pragma once
#include <array>
#include <cstdint>

#include "song.hpp"

namespace hopland::music {

// One sounding note or drum hit. Every voice starts from the same state for
// the same event, so a song renders the same way on every pass.
class Voice {
 public:
  void start_note(const Instrument& ins, int midi_note, double velocity, int rate,
                  std::uint32_t seed);
  void start_drum(const Drum& drum, double velocity, int rate, std::uint32_t seed);
  void release();
  [[nodiscard]] bool done() const { return done_; }
  [[nodiscard]] bool released() const { return released_; }
  [[nodiscard]] double pan() const { return pan_; }
  // The next sample, before panning.
  double next();

 private:
  double next_note();
  double next_drum();
  double envelope();
  double noise();
  double oscillator(const Oscillator& o, std::size_t i, double freq);

  const Instrument* ins_ = nullptr;
  const Drum* drum_ = nullptr;
  int rate_ = 32000;
  double freq_ = 440, velocity_ = 1, pan_ = 0;
  std::int64_t n_ = 0;  // samples since the start
  bool released_ = false, done_ = true;
  std::int64_t release_n_ = 0;
  double release_level_ = 0, level_ = 0;
  std::array<double, 8> phase_{}, mod_phase_{}, held_{};
  double ic1_ = 0, ic2_ = 0;            // low-pass state
  double lp_ = 0, hp_ = 0, hp_in_ = 0;  // drum noise filters
  std::uint32_t rng_ = 1;
};

}  // namespace hopland::music
