/*
 * Synthesises one note or drum hit, one mono sample at a time. start_note and start_drum reset the
 * voice and keep a pointer to the instrument or drum, which must outlive the voice's use; next
 * then makes a sample and advances n_, from which time and envelopes are computed. A note runs its
 * oscillators through an optional low-pass filter and the envelope, while a drum adds a swept tone
 * and filtered noise. Both end by setting done_, after which next returns 0.
 */
#include "voice.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hopland::music {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Rounds off a jump at phase 0 over one sample on either side, to reduce aliasing. It goes from 0
// up to 1 just before the jump and from -1 back to 0 after it, so a step from -1 to 1 meets at 0;
// the saw falls there and subtracts it.
double poly_blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Level after `t` seconds of a fall that reaches -60 dB at `length`.
double fall(double t, double length) { return std::pow(10.0, -3.0 * t / length); }

}  // namespace

void Voice::start_note(const Instrument& ins, int midi_note, double velocity, int rate,
                       std::uint32_t seed) {
  *this = Voice{};
  ins_ = &ins;
  rate_ = rate;
  freq_ = 440.0 * std::exp2((midi_note - 69) / 12.0);
  velocity_ = velocity;
  pan_ = ins.pan;
  // An all-zero xorshift state would stay zero, so the lowest bit is set.
  rng_ = seed | 1u;
  done_ = false;
}

void Voice::start_drum(const Drum& drum, double velocity, int rate, std::uint32_t seed) {
  *this = Voice{};
  drum_ = &drum;
  rate_ = rate;
  velocity_ = velocity;
  pan_ = drum.pan;
  rng_ = seed | 1u;
  done_ = false;
}

// The fade starts from the level reached, even in the middle of the attack; a second call mustn't
// restart it.
void Voice::release() {
  if (released_ || done_) return;
  released_ = true;
  release_n_ = n_;
  release_level_ = level_;
}

double Voice::noise() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return static_cast<double>(rng_) / 2147483648.0 - 1.0;
}

double Voice::next() {
  if (done_) return 0;
  double v = ins_ ? next_note() : next_drum();
  ++n_;
  return v;
}

// Attack rises linearly; decay glides towards the sustain level; release
// falls to silence over its whole length, ending exactly at zero.
double Voice::envelope() {
  const Instrument& ins = *ins_;
  const double t = static_cast<double>(n_) / rate_;
  if (released_) {
    const double r = static_cast<double>(n_ - release_n_) / rate_;
    // The floor gives even a zero release 3 ms, which avoids a click and a division by zero.
    const double length = std::max(ins.release, 0.003);
    if (r >= length) {
      done_ = true;
      return 0;
    }
    const double x = r / length;
    return release_level_ * (1.0 - x) * std::exp(-3.0 * x);
  }
  const double attack = std::max(ins.attack, 0.002);
  if (t < attack) return level_ = t / attack;
  const double d = t - attack;
  // After `decay` seconds e^-5, about 0.7 %, of the way to sustain is left; at 1.6 times that,
  // e^-8. Stored before the release below, which reads it.
  level_ =
      ins.sustain + (1.0 - ins.sustain) * (ins.decay > 0 ? std::exp(-5.0 * d / ins.decay) : 0.0);
  // A percussive note (no sustain) ends by itself once it has died away.
  if (ins.sustain == 0 && d > ins.decay * 1.6) release();
  return level_;
}

double Voice::oscillator(const Oscillator& o, std::size_t i, double freq) {
  const double f = freq * std::exp2(o.octave + o.detune / 1200.0);
  // At most half a cycle per sample, so the single subtraction at the end keeps the phase below 1.
  const double dt = std::min(f / rate_, 0.5);
  double& ph = phase_[i];
  double v = 0;
  switch (o.wave) {
    case Wave::Square:
      v = (ph < o.duty ? 1.0 : -1.0) + poly_blep(ph, dt) -
          poly_blep(std::fmod(ph + 1.0 - o.duty, 1.0), dt);
      break;
    case Wave::Saw:
      v = 2.0 * ph - 1.0 - poly_blep(ph, dt);
      break;
    case Wave::Sine:
      v = std::sin(kTwoPi * ph);
      break;
    case Wave::Triangle:
      v = ph < 0.5 ? 4.0 * ph - 1.0 : 3.0 - 4.0 * ph;
      break;
    case Wave::Noise:
      // A new random value twice per cycle, held in between, so the note's pitch sets how coarse
      // the noise is.
      if (ph + dt >= 1.0 || (ph < 0.5 && ph + dt >= 0.5)) held_[i] = noise();
      v = held_[i];
      break;
    case Wave::Fm: {
      const double t = static_cast<double>(n_) / rate_;
      const double index = o.index * (o.index_decay > 0 ? std::pow(10.0, -t / o.index_decay) : 1.0);
      v = std::sin(kTwoPi * ph + index * std::sin(kTwoPi * mod_phase_[i]));
      mod_phase_[i] += f * o.ratio / rate_;
      mod_phase_[i] -= std::floor(mod_phase_[i]);
      break;
    }
  }
  ph += dt;
  if (ph >= 1.0) ph -= 1.0;
  return v * o.level;
}

double Voice::next_note() {
  const Instrument& ins = *ins_;
  const double t = static_cast<double>(n_) / rate_;
  double freq = freq_;
  if (ins.vibrato_depth > 0 && t > ins.vibrato_delay) {
    // Fades in over 0.2 s; the depth is in semitones, hence the division by 12.
    const double fade = std::min((t - ins.vibrato_delay) / 0.2, 1.0);
    freq *= std::exp2(fade * ins.vibrato_depth * std::sin(kTwoPi * ins.vibrato_rate * t) / 12.0);
  }
  double v = 0;
  for (std::size_t i = 0; i < ins.oscillators.size() && i < phase_.size(); ++i)
    v += oscillator(ins.oscillators[i], i, freq);
  const double env = envelope();
  if (ins.cutoff > 0) {
    // Held below half the sample rate, where tan has its pole: at 32000 Hz the top is 14400.
    const double cutoff = std::clamp(ins.cutoff + ins.filter_env * env, 30.0, 0.45 * rate_);
    const double g = std::tan(std::numbers::pi * cutoff / rate_);
    // Damping: resonance 0 gives 1.41, a flat response, and 0.95 gives 0.07, a sharp peak at the
    // cutoff.
    const double k = std::max(std::numbers::sqrt2 * (1.0 - ins.resonance), 0.05);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = v - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    v = v2;
  }
  return v * env * ins.volume * velocity_;
}

double Voice::next_drum() {
  const Drum& d = *drum_;
  const double t = static_cast<double>(n_) / rate_;
  const double click_guard = std::min(t / 0.001, 1.0);  // a 1 ms rise, never a step
  double v = 0;
  bool sounding = false;
  if (d.tone_level > 0 && t < d.tone_decay) {
    // A sweep from 150 to 50 Hz has come down to about 50.7 Hz after tone_sweep seconds.
    const double f = d.tone_end + (d.tone_start - d.tone_end) * std::exp(-5.0 * t / d.tone_sweep);
    double ph = phase_[0];
    double osc = 0;
    switch (d.tone_wave) {
      case Wave::Triangle:
        osc = ph < 0.5 ? 4.0 * ph - 1.0 : 3.0 - 4.0 * ph;
        break;
      case Wave::Square:
        osc = ph < 0.5 ? 1.0 : -1.0;
        break;
      default:
        osc = std::sin(kTwoPi * ph);
        break;
    }
    phase_[0] = std::fmod(ph + f / rate_, 1.0);
    // The last tenth of the decay fades out linearly so the hit ends at zero.
    const double tail = std::min((d.tone_decay - t) / (0.1 * d.tone_decay), 1.0);
    v += osc * d.tone_level * fall(t, d.tone_decay) * tail;
    sounding = true;
  }
  if (d.noise_level > 0 && t < d.noise_decay) {
    double x = noise();
    if (d.noise_lowpass > 0) {
      const double a = 1.0 - std::exp(-kTwoPi * d.noise_lowpass / rate_);
      lp_ += a * (x - lp_);
      x = lp_;
    }
    if (d.noise_highpass > 0) {
      const double rc = 1.0 / (kTwoPi * d.noise_highpass);
      const double a = rc / (rc + 1.0 / rate_);
      hp_ = a * (hp_ + x - hp_in_);
      hp_in_ = x;
      x = hp_;
    }
    const double tail = std::min((d.noise_decay - t) / (0.1 * d.noise_decay), 1.0);
    v += x * d.noise_level * fall(t, d.noise_decay) * tail;
    sounding = true;
  }
  // Ends with the longer of the two parts; a drum with neither ends at its first sample.
  if (!sounding) done_ = true;
  return v * click_guard * d.volume * velocity_;
}

}  // namespace hopland::music
