/*
 * Renders a Song into interleaved stereo floats, one loop long. The order is first flattened into
 * a list of events with frame times; a sample-by-sample walk then runs that list twice, handing
 * each due event to trigger, which releases or starts voices in that channel's pool. The sounding
 * voices are panned and summed, and an echo shared by the whole song is added. Voices and echo
 * keep their state between the two passes, and only the second pass is stored.
 */
#include "sequencer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "voice.hpp"

namespace hopland::music {
namespace {

constexpr std::size_t kVoicesPerChannel = 24;

struct Timed {
  std::int64_t at = 0;
  std::size_t channel = 0;
  const Event* event = nullptr;
  // Depends on the row and channel but not on the pass, so an event makes the same noise in both
  // passes.
  std::uint32_t seed = 0;
};

std::uint32_t mix_seed(std::uint32_t a, std::uint32_t b) {
  std::uint32_t h = a * 2654435761u ^ (b + 0x9e3779b9u + (a << 6) + (a >> 2));
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return h;
}

struct ChannelVoices {
  std::vector<Voice> voices;
  std::vector<std::int64_t> started;  // for stealing the oldest
};

void trigger(const Song& song, const Channel& ch, const Event& e, std::uint32_t seed,
             std::int64_t now, ChannelVoices& cv) {
  auto release_notes = [&] {
    for (auto& v : cv.voices)
      if (!v.done()) v.release();
  };
  if (e.kind == Event::Kind::Release) release_notes();
  if (e.kind != Event::Kind::Play) return;
  // A new note replaces the notes still held, but a drum-only event lets them ring. Drums are
  // released here too, without effect, since next_drum ignores that state.
  bool has_note = std::any_of(e.hits.begin(), e.hits.end(), [](const auto& h) { return !h.drum; });
  if (has_note) release_notes();
  for (std::size_t i = 0; i < e.hits.size(); ++i) {
    const auto& hit = e.hits[i];
    // A free voice, or else the one started longest ago.
    std::size_t slot = 0;
    for (std::size_t k = 0; k < cv.voices.size(); ++k) {
      if (cv.voices[k].done()) {
        slot = k;
        break;
      }
      if (cv.started[k] < cv.started[slot]) slot = k;
    }
    if (hit.drum)
      cv.voices[slot].start_drum(song.drums.at(hit.drum_name), hit.velocity, song.sample_rate,
                                 mix_seed(seed, static_cast<std::uint32_t>(i)));
    else
      cv.voices[slot].start_note(song.instruments.at(ch.instrument), hit.midi_note, hit.velocity,
                                 song.sample_rate, mix_seed(seed, static_cast<std::uint32_t>(i)));
    // Frames run on through both passes, so first-pass voices count as older, and hits of one
    // chord steal from older voices before each other.
    cv.started[slot] = now;
  }
}

}  // namespace

Rendered render(const Song& song) {
  const int rate = song.sample_rate;
  // Samples per row: 32000 Hz at tempo 120 with 4 rows per beat gives 4000.
  const double spr = rate * 60.0 / (song.tempo * song.rows_per_beat);

  // The events of one pass: each row of each pattern of the order.
  static const Event release_all{Event::Kind::Release, {}};
  std::vector<Timed> pass;
  std::int64_t row = 0;
  for (const auto& name : song.order) {
    const Pattern& p = song.patterns.at(name);
    for (int r = 0; r < p.rows; ++r, ++row) {
      // With 4000 samples per row and swing 0.5, row 1 starts at 6000 and row 2 at 8000. A swing
      // of at most 0.5 keeps the list in time order, which the playing loop relies on.
      const double late = (row % 2 == 1) ? song.swing * spr : 0.0;
      const auto at =
          static_cast<std::int64_t>(std::llround(static_cast<double>(row) * spr + late));
      for (std::size_t c = 0; c < song.channels.size(); ++c) {
        auto it = p.channels.find(song.channels[c].name);
        const Event* e = nullptr;
        if (it != p.channels.end())
          e = &it->second[r];
        else if (r == 0)
          e = &release_all;  // a pattern without the channel silences it
        if (e && e->kind != Event::Kind::None && e->kind != Event::Kind::Hold)
          pass.push_back(
              {at, c, e, mix_seed(static_cast<std::uint32_t>(row), static_cast<std::uint32_t>(c))});
      }
    }
  }
  const auto loop = static_cast<std::int64_t>(std::llround(static_cast<double>(row) * spr));

  std::vector<ChannelVoices> voices(song.channels.size());
  for (auto& cv : voices) {
    cv.voices.resize(kVoicesPerChannel);
    cv.started.assign(kVoicesPerChannel, 0);
  }
  // At least one slot, so the index and the modulo below stay valid when the echo time is 0.
  const auto echo_len =
      static_cast<std::size_t>(std::max<std::int64_t>(1, std::llround(song.echo_time * rate)));
  std::vector<double> echo_l(echo_len, 0.0), echo_r(echo_len, 0.0);
  std::size_t echo_at = 0;

  Rendered out;
  out.rate = rate;
  out.stereo.reserve(static_cast<std::size_t>(loop) * 2);
  std::size_t next = 0;
  for (std::int64_t n = 0; n < 2 * loop; ++n) {
    const std::int64_t pass_start = n >= loop ? loop : 0;
    const std::int64_t in_pass = n - pass_start;
    if (in_pass == 0) next = 0;
    while (next < pass.size() && pass[next].at <= in_pass) {
      const Timed& t = pass[next++];
      trigger(song, song.channels[t.channel], *t.event, t.seed, n, voices[t.channel]);
    }
    double l = 0, r = 0;
    for (auto& cv : voices)
      for (auto& v : cv.voices) {
        if (v.done()) continue;
        const double s = v.next();
        // Equal-power panning, scaled so that the centre leaves both sides at 1; hard left gives
        // about 1.41 and 0.
        const double angle = (v.pan() + 1.0) * std::numbers::pi / 4.0;
        l += s * std::cos(angle) * std::numbers::sqrt2;
        r += s * std::sin(angle) * std::numbers::sqrt2;
      }
    if (song.echo_mix > 0) {
      // Ping-pong echo: the first repeat comes from the left, the next from the right.
      const double el = echo_l[echo_at], er = echo_r[echo_at];
      // Each slot was read before this write, so a sample comes back exactly echo_len frames
      // later.
      echo_l[echo_at] = 0.5 * (l + r) + song.echo_feedback * er;
      echo_r[echo_at] = song.echo_feedback * el;
      echo_at = (echo_at + 1) % echo_len;
      l += song.echo_mix * el;
      r += song.echo_mix * er;
    }
    if (n >= loop) {
      out.stereo.push_back(static_cast<float>(l * song.master));
      out.stereo.push_back(static_cast<float>(r * song.master));
    }
  }
  return out;
}

}  // namespace hopland::music
