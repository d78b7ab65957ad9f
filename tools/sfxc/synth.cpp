/*
 * Turns a Patch into float samples by adding its layers one at a time into a shared buffer of
 * doubles. render_layer works in a fixed order: pitch, waveform at the current phase, low-pass,
 * high-pass, then envelope and volume. Phase, held noise and filter memory carry over between
 * samples, so the loop must run forward from the layer's first sample. render then scales the
 * whole mix by its peak and fades the tail.
 */
#include "synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace hopland::sfx {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Small, fixed generator so the same patch always gives the same noise.
class XorShift {
 public:
  // Zero would stay zero under the shifts and xors, so it is swapped for a nonzero constant.
  explicit XorShift(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  double next() {  // -1..1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

// Softens the step of a square or saw edge so high notes do not alias into
// a buzz at 22 kHz (polynomial band-limited step).
double poly_blep(double t, double dt) {
  // t is the phase since the edge and dt the phase per sample; only samples within one dt of the
  // edge change. On the edge the result is -1, bringing a square's +1 to 0.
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

double envelope(const Layer& l, double t) {
  double attack = std::max(l.attack, 0.001);  // never start on a step
  if (t < attack) return t / attack;
  t -= attack;
  // With punch 0.5 the level jumps to 1.5 and is 1.25 halfway through. A zero sustain never
  // reaches the division.
  if (t < l.sustain) return 1.0 + l.punch * (1.0 - t / l.sustain);
  t -= l.sustain;
  if (l.decay <= 0 || t >= l.decay) return 0.0;
  return std::pow(1.0 - t / l.decay, l.decay_curve);
}

// Must add up the same stages as envelope, including the attack floor, or the tail is cut.
double layer_length(const Layer& l) { return std::max(l.attack, 0.001) + l.sustain + l.decay; }

void render_layer(const Layer& l, int rate, std::uint32_t seed, std::vector<double>& out) {
  XorShift noise(seed);
  const auto start = static_cast<std::size_t>(std::lround(l.delay * rate));
  const auto count = static_cast<std::size_t>(std::ceil(layer_length(l) * rate));
  if (out.size() < start + count) out.resize(start + count, 0.0);

  double phase = 0, held_noise = noise.next();
  double ic1 = 0, ic2 = 0;            // state-variable low-pass
  double hp_out = 0, hp_in_prev = 0;  // one-pole high-pass
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    // With repeat 0.1, t = 0.25 gives tp = 0.05; vibrato, the duty and low-pass sweeps and the
    // envelope stay on t.
    const double tp = l.repeat > 0 ? std::fmod(t, l.repeat) : t;  // pitch clock
    // The last reached step in list order wins and replaces earlier ones, so steps need ascending
    // times.
    double arp = 0;
    for (const auto& step : l.arpeggio)
      if (tp >= step.at) arp = step.semitones;
    double semis = l.slide * tp + 0.5 * l.delta_slide * tp * tp + arp;
    if (l.vibrato_depth > 0) semis += l.vibrato_depth * std::sin(kTwoPi * l.vibrato_speed * t);
    const double freq =
        std::clamp(l.frequency * std::exp2(semis / 12.0), l.min_frequency, l.max_frequency);
    // The cap of half a cycle per sample keeps phase below 1.5, so one subtraction wraps it.
    const double dt = std::min(freq / rate, 0.5);

    double v = 0;
    switch (l.wave) {
      case Wave::Square: {
        const double duty = std::clamp(l.duty + l.duty_sweep * t, 0.05, 0.95);
        v = phase < duty ? 1.0 : -1.0;
        v += poly_blep(phase, dt);
        v -= poly_blep(std::fmod(phase + 1.0 - duty, 1.0), dt);
        break;
      }
      case Wave::Saw:
        v = 2.0 * phase - 1.0 - poly_blep(phase, dt);
        break;
      case Wave::Sine:
        v = std::sin(kTwoPi * phase);
        break;
      case Wave::Triangle:
        v = phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        break;
      case Wave::Noise:
        v = held_noise;
        break;
    }
    const double before = phase;
    phase += dt;
    if (l.wave == Wave::Noise && (phase >= 1.0 || (before < 0.5 && phase >= 0.5)))
      held_noise = noise.next();  // a new value each half period: pitch shapes the noise
    if (phase >= 1.0) phase -= 1.0;

    if (l.lowpass > 0) {
      double cutoff = l.lowpass * std::exp2(l.lowpass_sweep * t);
      // Staying under half the rate keeps the tan below finite and positive.
      cutoff = std::clamp(cutoff, 20.0, 0.45 * rate);
      // Trapezoidal state-variable filter: stable while the cutoff sweeps.
      const double g = std::tan(std::numbers::pi * cutoff / rate);
      // k is the damping: resonance 0 gives about 1.41, 0.95 about 0.07, which rings far longer.
      const double k = std::max(std::numbers::sqrt2 * (1.0 - l.resonance), 0.05);
      const double a1 = 1.0 / (1.0 + g * (g + k));
      const double a2 = g * a1;
      const double a3 = g * a2;
      const double v3 = v - ic2;
      const double v1 = a1 * ic1 + a2 * v3;
      const double v2 = ic2 + a2 * ic1 + a3 * v3;
      ic1 = 2.0 * v1 - ic1;
      ic2 = 2.0 * v2 - ic2;
      v = v2;
    }
    if (l.highpass > 0) {
      const double rc = 1.0 / (kTwoPi * l.highpass);
      const double a = rc / (rc + 1.0 / rate);
      hp_out = a * (hp_out + v - hp_in_prev);
      hp_in_prev = v;
      v = hp_out;
    }
    out[start + i] += v * envelope(l, t) * l.volume;
  }
}

}  // namespace

std::vector<float> render(const Patch& patch) {
  std::vector<double> mix;
  // The layer index enters the seed so noise layers differ, yet repeat exactly from run to run;
  // the unsigned arithmetic may wrap.
  for (std::size_t i = 0; i < patch.layers.size(); ++i)
    render_layer(patch.layers[i], patch.sample_rate,
                 patch.seed * 2654435761u + static_cast<std::uint32_t>(i) * 40503u + 1u, mix);
  // A patch that sums above full scale is scaled down rather than clipped.
  double peak = 0;
  for (double v : mix) peak = std::max(peak, std::abs(v));
  const double gain = peak > 0.98 ? 0.98 / peak : 1.0;
  // The last few samples fade to zero: filters may ring past the envelope.
  const std::size_t fade = std::min<std::size_t>(mix.size(), patch.sample_rate / 500);
  std::vector<float> out(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i) {
    double g = gain;
    // At 22050 Hz fade is 44, so the extra factor falls from 43/44 to 0 on the last sample.
    if (i + fade >= mix.size()) g *= static_cast<double>(mix.size() - 1 - i) / fade;
    out[i] = static_cast<float>(mix[i] * g);
  }
  return out;
}

}  // namespace hopland::sfx
