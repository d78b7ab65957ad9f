/*
 * Parses a line-based song text into a Song, with a range check on the numbers it reads. Each line
 * is split into words and goes to statement, which handles it at top level or hands it to the open
 * instrument, drum or pattern block until "end". Pattern lines are kept as raw words and become
 * events when the block ends, so the channels and drums they use must be declared before that
 * point. Instruments named by channels and patterns named by the order are looked up after the
 * last line, so they may be defined later.
 */
#include "song_parser.hpp"

#include <cmath>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace hopland::music {
namespace {

// Good for one file: the song under construction, the open block and the line number are members,
// and parse moves the song out at the end.
class Parser {
 public:
  explicit Parser(std::filesystem::path file) : file_(std::move(file)) {}

  Song parse() {
    std::ifstream in(file_);
    if (!in) throw SongError(file_.string() + ": cannot be opened");
    std::string text;
    while (std::getline(in, text)) {
      ++line_;
      auto words = split(text);
      if (words.empty()) continue;
      statement(words, text);
    }
    if (block_ != Block::None) fail("the file ends inside a block (missing \"end\")");
    check();
    return std::move(song_);
  }

 private:
  enum class Block { None, Instrument, Drum, Pattern };

  // Being noreturn, it can end functions that return a value, such as number, without a return
  // after it.
  [[noreturn]] void fail(const std::string& what) const {
    throw SongError(file_.string() + ":" + std::to_string(line_) + ": " + what);
  }

  // Words of a line; a word starting with '#' begins a comment (C#4 is a note).
  static std::vector<std::string> split(const std::string& text) {
    std::istringstream s(text);
    std::vector<std::string> out;
    std::string w;
    while (s >> w) {
      if (w[0] == '#') break;
      if (w != "|") out.push_back(w);  // bar lines are only for the reader
    }
    return out;
  }

  double number(const std::string& w) const {
    try {
      std::size_t used = 0;
      // stod stops at the first character it can't use, so 12x gives 12 with `used` at 2 of 3 and
      // is refused. It also accepts inf and nan, hence isfinite. The failure is raised after the
      // catch, which would otherwise swallow it.
      double v = std::stod(w, &used);
      if (used == w.size() && std::isfinite(v)) return v;
    } catch (const std::exception&) {
    }
    fail("\"" + w + "\" is not a number");
  }

  static std::string short_number(double v) {
    // A stream prints 0.5 where std::to_string would print 0.500000.
    std::ostringstream s;
    s << v;
    return s.str();
  }

  double number_in(const std::string& w, double lo, double hi) const {
    double v = number(w);
    if (v < lo || v > hi)
      fail("\"" + w + "\" is outside " + short_number(lo) + " .. " + short_number(hi));
    return v;
  }

  // key=value words after the first, each handed to `set`, which returns
  // false for a key it does not know.
  void settings(const std::vector<std::string>& words,
                const std::function<bool(const std::string&, const std::string&)>& set) const {
    for (std::size_t i = 1; i < words.size(); ++i) {
      // Splits at the first equals sign; an empty value still reaches `set`, where number or
      // wave_named refuses it.
      auto eq = words[i].find('=');
      if (eq == std::string::npos) fail("expected key=value, found \"" + words[i] + "\"");
      if (!set(words[i].substr(0, eq), words[i].substr(eq + 1)))
        fail("unknown setting \"" + words[i].substr(0, eq) + "\" for \"" + words[0] + "\"");
    }
  }

  Wave wave_named(const std::string& w) const {
    static const std::map<std::string, Wave> waves = {
        {"square", Wave::Square},     {"saw", Wave::Saw},     {"sine", Wave::Sine},
        {"triangle", Wave::Triangle}, {"noise", Wave::Noise}, {"fm", Wave::Fm}};
    auto it = waves.find(w);
    if (it == waves.end()) fail("unknown wave \"" + w + "\"");
    return it->second;
  }

  // `n` counts the statement word itself, so need(w, 2) asks for one value. Callers run it before
  // they index `w`.
  void need(const std::vector<std::string>& words, std::size_t n) const {
    if (words.size() != n)
      fail("\"" + words[0] + "\" takes " + std::to_string(n - 1) + " value(s)");
  }

  void statement(const std::vector<std::string>& w, const std::string& text) {
    const std::string& key = w[0];
    // Tested before the block handlers, so "end" closes each kind of block and can't start a
    // channel's line inside a pattern.
    if (key == "end") {
      if (block_ == Block::None) fail("\"end\" without a block");
      if (block_ == Block::Pattern) finish_pattern();
      block_ = Block::None;
      return;
    }
    switch (block_) {
      case Block::Instrument:
        return instrument_line(w);
      case Block::Drum:
        return drum_line(w);
      case Block::Pattern:
        return pattern_line(w);
      case Block::None:
        break;
    }
    if (key == "title") {
      // Taken from the raw text, since split would lose the spacing and cut the title at a word
      // starting with '#'. For an empty title the first erase clears the string, and the second
      // starts at npos + 1, which is 0, and does nothing.
      auto at = text.find("title");
      song_.title = text.substr(at + 5);
      song_.title.erase(0, song_.title.find_first_not_of(" \t"));
      song_.title.erase(song_.title.find_last_not_of(" \t\r") + 1);
    } else if (key == "tempo") {
      need(w, 2), song_.tempo = number_in(w[1], 20, 400);
    } else if (key == "rows_per_beat") {
      need(w, 2), song_.rows_per_beat = static_cast<int>(number_in(w[1], 1, 16));
    } else if (key == "swing") {
      need(w, 2), song_.swing = number_in(w[1], 0, 0.5);
    } else if (key == "sample_rate") {
      need(w, 2), song_.sample_rate = static_cast<int>(number_in(w[1], 8000, 48000));
    } else if (key == "quality") {
      need(w, 2), song_.quality = number_in(w[1], -0.1, 1);
    } else if (key == "master") {
      need(w, 2), song_.master = number_in(w[1], 0, 4);
    } else if (key == "echo") {
      need(w, 4);
      song_.echo_time = number_in(w[1], 0.01, 2);
      // Feedback below 1 makes each repeat weaker than the last, so the echo dies away.
      song_.echo_feedback = number_in(w[2], 0, 0.9);
      song_.echo_mix = number_in(w[3], 0, 1);
    } else if (key == "instrument" || key == "drum") {
      need(w, 2);
      current_ = w[1];
      // Instruments and drums share one set of names, though they live in separate maps.
      if (song_.instruments.count(current_) || song_.drums.count(current_))
        fail("\"" + current_ + "\" is defined twice");
      if (key == "instrument") {
        song_.instruments[current_] = Instrument{};
        block_ = Block::Instrument;
      } else {
        song_.drums[current_] = Drum{};
        block_ = Block::Drum;
      }
    } else if (key == "channel") {
      if (w.size() != 2 && w.size() != 3) fail("\"channel\" takes a name and an instrument");
      for (const auto& c : song_.channels)
        if (c.name == w[1]) fail("channel \"" + w[1] + "\" is declared twice");
      song_.channels.push_back({w[1], w.size() == 3 ? w[2] : ""});
    } else if (key == "pattern") {
      need(w, 3);
      if (song_.patterns.count(w[1])) fail("pattern \"" + w[1] + "\" is defined twice");
      pattern_ = Pattern{w[1], static_cast<int>(number_in(w[2], 1, 1024)), {}};
      // raw_lines_ needs no clearing: pattern_line writes a channel's entry again when its first
      // words in the new pattern arrive.
      raw_.clear();
      block_ = Block::Pattern;
    } else if (key == "order") {
      for (std::size_t i = 1; i < w.size(); ++i) {
        std::string name = w[i];
        int times = 1;
        // "verse*2" puts verse in the order twice, with this line's number stored for each entry
        // so that check can name it.
        if (auto star = name.find('*'); star != std::string::npos) {
          times = static_cast<int>(number_in(name.substr(star + 1), 1, 64));
          name = name.substr(0, star);
        }
        for (int t = 0; t < times; ++t) {
          song_.order.push_back(name);
          order_lines_.push_back(line_);
        }
      }
    } else {
      fail("unknown statement \"" + key + "\"");
    }
  }

  void instrument_line(const std::vector<std::string>& w) {
    Instrument& ins = song_.instruments[current_];
    const std::string& key = w[0];
    if (key == "osc") {
      // Keys left out keep the defaults of Oscillator, and a repeated key takes its last value.
      // Each osc line adds one more oscillator.
      Oscillator o;
      settings(w, [&](const std::string& k, const std::string& v) {
        if (k == "wave")
          o.wave = wave_named(v);
        else if (k == "level")
          o.level = number_in(v, 0, 4);
        else if (k == "detune")
          o.detune = number_in(v, -1200, 1200);
        else if (k == "octave")
          o.octave = static_cast<int>(number_in(v, -4, 4));
        else if (k == "duty")
          o.duty = number_in(v, 0.01, 0.99);
        else if (k == "ratio")
          o.ratio = number_in(v, 0.01, 32);
        else if (k == "index")
          o.index = number_in(v, 0, 32);
        else if (k == "index_decay")
          o.index_decay = number_in(v, 0, 30);
        else
          return false;
        return true;
      });
      ins.oscillators.push_back(o);
    } else if (key == "env") {
      settings(w, [&](const std::string& k, const std::string& v) {
        if (k == "attack")
          ins.attack = number_in(v, 0, 10);
        else if (k == "decay")
          ins.decay = number_in(v, 0, 30);
        else if (k == "sustain")
          ins.sustain = number_in(v, 0, 1);
        else if (k == "release")
          ins.release = number_in(v, 0, 10);
        else
          return false;
        return true;
      });
    } else if (key == "vibrato") {
      settings(w, [&](const std::string& k, const std::string& v) {
        if (k == "rate")
          ins.vibrato_rate = number_in(v, 0, 40);
        else if (k == "depth")
          ins.vibrato_depth = number_in(v, 0, 12);
        else if (k == "delay")
          ins.vibrato_delay = number_in(v, 0, 10);
        else
          return false;
        return true;
      });
    } else if (key == "filter") {
      // The filter needs a cutoff to have an effect: while that is 0, the voice skips it whatever
      // env and resonance say.
      settings(w, [&](const std::string& k, const std::string& v) {
        if (k == "cutoff")
          ins.cutoff = number_in(v, 20, 20000);
        else if (k == "env")
          ins.filter_env = number_in(v, -20000, 20000);
        else if (k == "resonance")
          ins.resonance = number_in(v, 0, 0.95);
        else
          return false;
        return true;
      });
    } else if (key == "volume") {
      need(w, 2), ins.volume = number_in(w[1], 0, 4);
    } else if (key == "pan") {
      need(w, 2), ins.pan = number_in(w[1], -1, 1);
    } else {
      fail("unknown instrument setting \"" + key + "\"");
    }
  }

  void drum_line(const std::vector<std::string>& w) {
    Drum& d = song_.drums[current_];
    const std::string& key = w[0];
    if (key == "tone") {
      // Naming the tone switches it on, as the default level is 0; a level setting on the line
      // then replaces the 1.
      d.tone_level = 1;
      // The lower limits on sweep and decay keep them above zero, because next_drum divides by
      // both.
      settings(w, [&](const std::string& k, const std::string& v) {
        if (k == "wave")
          d.tone_wave = wave_named(v);
        else if (k == "level")
          d.tone_level = number_in(v, 0, 4);
        else if (k == "start")
          d.tone_start = number_in(v, 10, 20000);
        else if (k == "end")
          d.tone_end = number_in(v, 10, 20000);
        else if (k == "sweep")
          d.tone_sweep = number_in(v, 0.001, 5);
        else if (k == "decay")
          d.tone_decay = number_in(v, 0.005, 10);
        else
          return false;
        return true;
      });
    } else if (key == "noise") {
      d.noise_level = 1;
      settings(w, [&](const std::string& k, const std::string& v) {
        if (k == "level")
          d.noise_level = number_in(v, 0, 4);
        else if (k == "decay")
          d.noise_decay = number_in(v, 0.005, 10);
        else if (k == "lowpass")
          d.noise_lowpass = number_in(v, 20, 20000);
        else if (k == "highpass")
          d.noise_highpass = number_in(v, 20, 20000);
        else
          return false;
        return true;
      });
    } else if (key == "volume") {
      need(w, 2), d.volume = number_in(w[1], 0, 4);
    } else if (key == "pan") {
      need(w, 2), d.pan = number_in(w[1], -1, 1);
    } else {
      fail("unknown drum setting \"" + key + "\"");
    }
  }

  // A channel may take several lines in a pattern; they are joined.
  void pattern_line(const std::vector<std::string>& w) {
    auto& tokens = raw_[w[0]];
    if (tokens.empty()) raw_lines_[w[0]] = line_;
    for (std::size_t i = 1; i < w.size(); ++i) tokens.push_back(w[i]);
  }

  // Semitones above C plus accidentals, with 12 for each octave: C#4 gives 12 * 5 + 1 = 61 and Bb3
  // gives 12 * 4 + 10 = 58. The letter must be a capital. Returns -1 for a word that isn't a note,
  // and event turns that into the message.
  int midi_note(const std::string& name) const {
    static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                              {'G', 7}, {'A', 9}, {'B', 11}};
    if (name.size() < 2 || !steps.count(name[0])) return -1;
    int n = steps.at(name[0]);
    std::size_t i = 1;
    while (i < name.size() && (name[i] == '#' || name[i] == 'b')) n += name[i++] == '#' ? 1 : -1;
    if (i >= name.size()) return -1;
    std::size_t used = 0;
    int octave = 0;
    try {
      octave = std::stoi(name.substr(i), &used);
    } catch (const std::exception&) {
      return -1;
    }
    // Refuses trailing characters, as in C4x, which stoi would ignore.
    if (i + used != name.size() || octave < 0 || octave > 9) return -1;
    return 12 * (octave + 1) + n;  // C4 = 60
  }

  // Turns one token into one row's event: "." releases, "-" holds, and the rest is split at '+'
  // into hits with an optional velocity after ':'. C4+E4:0.5 gives two hits, at velocity 1 and
  // 0.5.
  Event event(const std::string& token, const Channel& ch) const {
    Event e;
    if (token == ".") return e.kind = Event::Kind::Release, e;
    if (token == "-") return e.kind = Event::Kind::Hold, e;
    e.kind = Event::Kind::Play;
    std::size_t start = 0;
    // With <= a token ending in '+' gets one more turn with an empty part, which is refused; with
    // < "C4+" would pass as C4.
    while (start <= token.size()) {
      auto plus = token.find('+', start);
      std::string part =
          token.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
      Event::Hit hit;
      if (auto colon = part.find(':'); colon != std::string::npos) {
        hit.velocity = number_in(part.substr(colon + 1), 0, 2);
        part = part.substr(0, colon);
      }
      // Drums are looked up first, so a drum named like a note hides that note.
      if (song_.drums.count(part)) {
        hit.drum = true;
        hit.drum_name = part;
      } else if ((hit.midi_note = midi_note(part)) >= 0) {
        if (ch.instrument.empty())
          fail("channel \"" + ch.name + "\" has no instrument for the note \"" + part + "\"");
      } else {
        fail("\"" + part + "\" is neither a note nor a drum");
      }
      e.hits.push_back(hit);
      if (plus == std::string::npos) break;
      start = plus + 1;
    }
    return e;
  }

  // Turns the collected words into events, repeating a short line by index: 4 words in a 16-row
  // pattern play 4 times, and 3 words are refused. Meanwhile line_ is set to each channel's first
  // line, so that faults point there and not at "end".
  void finish_pattern() {
    const int end_line = line_;
    for (const auto& [name, tokens] : raw_) {
      line_ = raw_lines_[name];
      const Channel* ch = nullptr;
      for (const auto& c : song_.channels)
        if (c.name == name) ch = &c;
      if (!ch)
        fail("pattern \"" + pattern_.name + "\" uses the undeclared channel \"" + name + "\"");
      // A shorter line repeats to fill the pattern (a one-bar drum loop).
      if (tokens.empty() || pattern_.rows % static_cast<int>(tokens.size()) != 0)
        fail("channel \"" + name + "\" of pattern \"" + pattern_.name + "\" has " +
             std::to_string(tokens.size()) + " rows, which does not divide " +
             std::to_string(pattern_.rows));
      auto& events = pattern_.channels[name];
      for (int r = 0; r < pattern_.rows; ++r)
        events.push_back(event(tokens[r % tokens.size()], *ch));
    }
    line_ = end_line;
    // std::move is only a cast, so the name is read as the key before the assignment empties
    // pattern_.
    song_.patterns[pattern_.name] = std::move(pattern_);
  }

  // By now line_ holds the number of the last line, and the messages carry it, except for an
  // unknown pattern, where the order's own line is put back first.
  void check() {
    for (const auto& c : song_.channels)
      if (!c.instrument.empty() && !song_.instruments.count(c.instrument))
        fail("channel \"" + c.name + "\" names the unknown instrument \"" + c.instrument + "\"");
    for (const auto& [name, ins] : song_.instruments)
      if (ins.oscillators.empty()) fail("instrument \"" + name + "\" has no oscillator");
    if (song_.order.empty()) fail("the song has no order");
    for (std::size_t i = 0; i < song_.order.size(); ++i)
      if (!song_.patterns.count(song_.order[i])) {
        line_ = order_lines_[i];
        fail("the order names the unknown pattern \"" + song_.order[i] + "\"");
      }
  }

  std::filesystem::path file_;
  int line_ = 0;
  Song song_;
  Block block_ = Block::None;
  // Key of the open instrument or drum; statement has already made the entry, so operator[] finds
  // it.
  std::string current_;
  Pattern pattern_;
  std::map<std::string, std::vector<std::string>> raw_;
  std::map<std::string, int> raw_lines_;
  // One number for each entry of song_.order, at the same index.
  std::vector<int> order_lines_;
};

}  // namespace

Song load_song(const std::filesystem::path& file) { return Parser(file).parse(); }

}  // namespace hopland::music
