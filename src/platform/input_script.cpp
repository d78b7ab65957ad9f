/*
 * Turns the text of an input script into a list of ScriptEvent ordered by frame. load_input_script
 * reads the whole file and hands it to parse_input_script, which strips comments, splits each line
 * into words, checks the frame number and then branches on the event word. Each branch checks the
 * word count before reading further words, and fills only the event fields its type uses. The
 * first bad line throws, so a caller gets either the complete list or no events.
 */
#include "platform/input_script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/input.hpp"
#include "platform/number_text.hpp"

namespace hopland {

namespace {

// Splits on any whitespace, so indentation, repeated spaces and the carriage return of a Windows
// line ending all disappear.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Demands that the whole word is used up: "12" passes, while "12x" and, for an integer, "3.5" are
// refused.
template <class T>
bool parse_number(const std::string& s, T& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// A non-template overload wins over the template for doubles, so these go through read_double. A
// failed read leaves out unchanged.
bool parse_number(const std::string& s, double& out) {
  const auto value = read_double(s);
  if (value) out = *value;
  return value.has_value();
}

// Positions on the display: "nan", "inf" and numbers far off any screen
// are refused, so nothing downstream meets them.
constexpr double kMaxCoordinate = 1e6;
// About nineteen days of play at 60 frames a second.
constexpr long kMaxFrame = 100'000'000;
bool parse_coordinate(const std::string& s, double& out) {
  return parse_number(s, out) && std::isfinite(out) && std::abs(out) <= kMaxCoordinate;
}

}  // namespace

// The recording side asks this too, so the keys it writes are the ones the parser accepts.
bool scriptable_key(KeyCode key) { return key != KeyCode::F3 && !key_code_name(key).empty(); }

std::vector<ScriptEvent> parse_input_script(const std::string& text, const std::string& file) {
  std::vector<ScriptEvent> events;
  std::istringstream in(text);
  std::string raw;
  int line_no = 0;
  while (std::getline(in, raw)) {
    ++line_no;
    // Cutting the comment before splitting lets a comment-only line count as empty. Its number has
    // already been counted, so later error messages still point at the right line.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    const auto w = words(raw);
    if (w.empty()) continue;
    // Always throws, so code after a failed check is not reached and can rely on the values being
    // valid.
    auto fail = [&](const std::string& why) {
      throw std::runtime_error(file + ":" + std::to_string(line_no) + ": " + why);
    };
    ScriptEvent e;
    e.line = line_no;
    if (!parse_number(w[0], e.frame) || e.frame < 0 || e.frame > kMaxFrame)
      fail("the line must start with a frame number (0 to " + std::to_string(kMaxFrame) + ")");
    if (w.size() < 2) fail("missing event");
    const std::string& what = w[1];
    auto up_down = [&](const std::string& s) {
      if (s == "down") return true;
      if (s == "up") return false;
      fail("expected down or up, found '" + s + "'");
      return false;
    };
    if (what == "key") {
      if (w.size() != 4) fail("expected: FRAME key NAME down|up");
      const auto key = key_code_from_name(w[2]);
      if (!key || !scriptable_key(*key))
        fail("unknown key '" + w[2] +
             "' (left, right, space, z, p, up, down, enter, escape, back, a letter, a digit ...)");
      e.type = ScriptEvent::Type::Key;
      e.name = w[2];
      e.down = up_down(w[3]);
    } else if (what == "pointer") {
      // Without an ID the event keeps pointer id 0. A move is an event with both down and up
      // false.
      if (w.size() != 5 && w.size() != 6) fail("expected: FRAME pointer X Y down|move|up [ID]");
      e.type = ScriptEvent::Type::Pointer;
      if (!parse_coordinate(w[2], e.x) || !parse_coordinate(w[3], e.y))
        fail("pointer position must be numbers within +-1000000");
      if (w[4] == "down")
        e.down = true;
      else if (w[4] == "up")
        e.up = true;
      else if (w[4] != "move")
        fail("expected down, move or up, found '" + w[4] + "'");
      if (w.size() == 6 && !parse_number(w[5], e.id)) fail("pointer id must be a whole number");
    } else if (what == "pad") {
      if (w.size() < 4) fail("expected: FRAME pad SLOT ...");
      if (!parse_number(w[2], e.id) || e.id < 0 || e.id >= kPadSlots)
        fail("pad slot must be 0 to 3");
      if (w[3] == "connect" || w[3] == "disconnect") {
        if (w.size() != 4) fail("expected: FRAME pad SLOT connect|disconnect");
        e.type = ScriptEvent::Type::PadConnect;
        e.down = w[3] == "connect";
      } else if (w[3] == "button") {
        if (w.size() != 6) fail("expected: FRAME pad SLOT button N down|up");
        e.type = ScriptEvent::Type::PadButton;
        if (!parse_number(w[4], e.button) || e.button < 0 || e.button >= kPadButtons)
          fail("pad button must be 0 to " + std::to_string(kPadButtons - 1));
        e.down = up_down(w[5]);
      } else if (w[3] == "axis") {
        if (w.size() != 5) fail("expected: FRAME pad SLOT axis VALUE");
        e.type = ScriptEvent::Type::PadAxis;
        // Written as a negated range check so that NaN, which fails both comparisons, is refused
        // as well.
        if (!parse_number(w[4], e.x) || !(e.x >= -1 && e.x <= 1))
          fail("axis value must be a number from -1 to 1");
      } else {
        fail("unknown pad event '" + w[3] + "'");
      }
    } else if (what == "answer") {
      if (w.size() != 3 || (w[2] != "yes" && w[2] != "no")) fail("expected: FRAME answer yes|no");
      e.type = ScriptEvent::Type::Answer;
      e.down = w[2] == "yes";
    } else if (what == "app") {
      if (w.size() != 3 || (w[2] != "background" && w[2] != "foreground"))
        fail("expected: FRAME app background|foreground");
      e.type = ScriptEvent::Type::App;
      e.name = w[2];
    } else if (what == "ad") {
      if (w.size() != 3) fail("expected: FRAME ad EVENT");
      e.type = ScriptEvent::Type::Ad;
      // The event word is passed on unchecked; only the number of words is verified here.
      e.name = w[2];
    } else {
      fail("unknown event '" + what + "'");
    }
    events.push_back(e);
  }
  // Must be stable: lines for frames 10, 5, 10 come out as 5, 10, 10 with the two tens in file
  // order. Otherwise an up could overtake its down within one frame.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return events;
}

std::vector<ScriptEvent> load_input_script(const std::filesystem::path& file) {
  // Binary mode leaves line endings as they are; splitting into words removes the carriage
  // returns.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  return parse_input_script(ss.str(), file.string());
}

}  // namespace hopland
