#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace hopland::music {

enum class Wave { Square, Saw, Sine, Triangle, Noise, Fm };

struct Oscillator {
  Wave wave = Wave::Square;
  double level = 1;
  double detune = 0;  // cents
  int octave = 0;
  double duty = 0.5;
  double ratio = 1;        // fm: modulator frequency / carrier frequency
  double index = 0;        // fm: modulation depth at the note's start
  double index_decay = 0;  // fm: seconds for the depth to fall to a tenth (0 = steady)
};

// A pitched instrument: oscillators through an ADSR and a low-pass filter.
struct Instrument {
  std::vector<Oscillator> oscillators;
  double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
  double vibrato_rate = 0, vibrato_depth = 0, vibrato_delay = 0;
  double cutoff = 0;      // Hz, 0 = no filter
  double filter_env = 0;  // Hz added to the cutoff at the envelope's peak
  double resonance = 0;
  double volume = 0.3;
  double pan = 0;  // -1 left .. 1 right
};

// A drum: a swept tone and a filtered noise burst, each with its own decay.
struct Drum {
  Wave tone_wave = Wave::Sine;
  double tone_level = 0, tone_start = 150, tone_end = 50, tone_sweep = 0.05, tone_decay = 0.2;
  double noise_level = 0, noise_decay = 0.1, noise_lowpass = 0, noise_highpass = 0;
  double volume = 0.5;
  double pan = 0;
};

// What one channel does on one row.
struct Event {
  enum class Kind { None, Hold, Release, Play } kind = Kind::None;
  struct Hit {
    bool drum = false;
    std::string drum_name;
    int midi_note = 0;
    double velocity = 1;
  };
  std::vector<Hit> hits;
};

struct Channel {
  std::string name;
  std::string instrument;  // empty: drums only
};

struct Pattern {
  std::string name;
  int rows = 0;
  std::map<std::string, std::vector<Event>> channels;  // by channel name, `rows` long
};

struct Song {
  std::string title;
  double tempo = 120;
  int rows_per_beat = 4;
  double swing = 0;  // fraction of a row by which every second row is late
  int sample_rate = 32000;
  double quality = 0.1;
  double master = 0.8;
  double echo_time = 0, echo_feedback = 0, echo_mix = 0;
  std::map<std::string, Instrument> instruments;
  std::map<std::string, Drum> drums;
  std::vector<Channel> channels;
  std::map<std::string, Pattern> patterns;
  std::vector<std::string> order;
};

class SongError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace hopland::music
