#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace hopland::sfx {

enum class Wave { Square, Saw, Sine, Triangle, Noise };

// A change of pitch at a moment of the sound (an arpeggio step).
struct ArpStep {
  double at = 0;         // seconds after the layer starts
  double semitones = 0;  // relative to the layer's base frequency
};

// One synthesized voice; a sound is one or more layers mixed together.
struct Layer {
  Wave wave = Wave::Square;
  double delay = 0;              // seconds before the layer starts
  double volume = 0.5;           // 0..1
  double attack = 0.002;         // seconds, linear rise
  double sustain = 0.05;         // seconds at full level
  double punch = 0;              // extra level at sustain start, fading over the sustain
  double decay = 0.1;            // seconds, falling to silence
  double decay_curve = 2;        // exponent of the fall (1 linear, larger = sharper)
  double frequency = 440;        // Hz at the start
  double min_frequency = 20;     // the slide never goes below this
  double max_frequency = 12000;  // nor above this
  double slide = 0;              // semitones per second
  double delta_slide = 0;        // semitones per second per second
  double vibrato_depth = 0;      // semitones
  double vibrato_speed = 0;      // Hz
  std::vector<ArpStep> arpeggio;
  double duty = 0.5;         // square wave high fraction
  double duty_sweep = 0;     // change of duty per second
  double lowpass = 0;        // cutoff Hz, 0 = off
  double lowpass_sweep = 0;  // octaves per second
  double resonance = 0;      // 0..0.95
  double highpass = 0;       // cutoff Hz, 0 = off
  double repeat = 0;         // seconds; restarts pitch and arpeggio, 0 = off
};

struct Patch {
  int sample_rate = 22050;
  unsigned seed = 1;
  std::vector<Layer> layers;
};

class PatchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a patch; every fault is a PatchError naming the file and the field.
Patch load_patch(const std::filesystem::path& file);

}  // namespace hopland::sfx
