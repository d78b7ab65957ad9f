/*
 * Turns a JSON file into a checked Patch, stopping at the first fault with a PatchError.
 * load_patch parses the text, takes the patch-wide settings, then hands each layer object to
 * read_layer, which goes through the keys present and leaves absent fields at their struct
 * defaults. Two layouts are accepted: a "layers" list, or a flat object that is itself the one
 * layer. Numeric values pass through number, so the renderer receives them within the ranges
 * listed here.
 */
#include "patch.hpp"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace hopland::sfx {
namespace {

using nlohmann::json;

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& what) {
  throw PatchError(file.string() + ": " + what);
}

// Default stream formatting keeps six significant digits, so 0.2 prints as 0.2 and 4294967295 as
// 4.29497e+09.
std::string short_number(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// Both bounds are inclusive, and a string such as "5" is refused, not converted.
double number(const std::filesystem::path& file, const json& j, const std::string& key, double lo,
              double hi) {
  if (!j.is_number()) fail(file, "\"" + key + "\" must be a number");
  double v = j.get<double>();
  if (v < lo || v > hi)
    fail(file, "\"" + key + "\" is " + short_number(v) + ", outside " + short_number(lo) + " .. " +
                   short_number(hi));
  return v;
}

Wave wave_named(const std::filesystem::path& file, const json& j) {
  static const std::map<std::string, Wave> names = {{"square", Wave::Square},
                                                    {"saw", Wave::Saw},
                                                    {"sine", Wave::Sine},
                                                    {"triangle", Wave::Triangle},
                                                    {"noise", Wave::Noise}};
  if (!j.is_string()) fail(file, "\"wave\" must be a string");
  auto it = names.find(j.get<std::string>());
  if (it == names.end())
    fail(file,
         "unknown wave \"" + j.get<std::string>() + "\" (square, saw, sine, triangle or noise)");
  return it->second;
}

// skip names the keys that belong to the patch and not to the layer; it is empty for entries of a
// "layers" list, so "seed" there is an unknown field.
Layer read_layer(const std::filesystem::path& file, const json& j,
                 const std::set<std::string>& skip) {
  if (!j.is_object()) fail(file, "a layer must be an object");
  Layer l;
  // Each field: where it goes and the range it may take.
  struct Field {
    double Layer::*member;
    double lo, hi;
  };
  static const std::map<std::string, Field> fields = {
      {"delay", {&Layer::delay, 0, 10}},
      {"volume", {&Layer::volume, 0, 1}},
      {"attack", {&Layer::attack, 0, 10}},
      {"sustain", {&Layer::sustain, 0, 10}},
      {"punch", {&Layer::punch, 0, 4}},
      {"decay", {&Layer::decay, 0, 10}},
      {"decay_curve", {&Layer::decay_curve, 0.2, 8}},
      {"frequency", {&Layer::frequency, 1, 20000}},
      {"min_frequency", {&Layer::min_frequency, 1, 20000}},
      {"max_frequency", {&Layer::max_frequency, 1, 20000}},
      {"slide", {&Layer::slide, -1000, 1000}},
      {"delta_slide", {&Layer::delta_slide, -10000, 10000}},
      {"vibrato_depth", {&Layer::vibrato_depth, 0, 24}},
      {"vibrato_speed", {&Layer::vibrato_speed, 0, 100}},
      {"duty", {&Layer::duty, 0.01, 0.99}},
      {"duty_sweep", {&Layer::duty_sweep, -10, 10}},
      {"lowpass", {&Layer::lowpass, 0, 20000}},
      {"lowpass_sweep", {&Layer::lowpass_sweep, -50, 50}},
      {"resonance", {&Layer::resonance, 0, 0.95}},
      {"highpass", {&Layer::highpass, 0, 20000}},
      {"repeat", {&Layer::repeat, 0, 10}},
  };
  for (const auto& [key, value] : j.items()) {
    if (skip.count(key) || key == "comment") continue;
    if (key == "wave") {
      l.wave = wave_named(file, value);
    } else if (key == "arpeggio") {
      if (!value.is_array()) fail(file, "\"arpeggio\" must be a list of {\"at\", \"semitones\"}");
      // Steps keep their file order, which the renderer depends on; keys other than these two are
      // ignored.
      for (const auto& step : value) {
        if (!step.is_object() || !step.contains("at") || !step.contains("semitones"))
          fail(file, "each arpeggio step needs \"at\" and \"semitones\"");
        l.arpeggio.push_back({number(file, step["at"], "at", 0, 10),
                              number(file, step["semitones"], "semitones", -48, 48)});
      }
    } else if (auto f = fields.find(key); f != fields.end()) {
      // The member pointer picks the target, so a plain numeric field needs just a table row:
      // "volume" writes l.volume after a 0..1 check.
      l.*(f->second.member) = number(file, value, key, f->second.lo, f->second.hi);
    } else {
      fail(file, "unknown field \"" + key + "\"");
    }
  }
  // Defaults take part: a lone min_frequency of 15000 fails against the default maximum of 12000.
  // The renderer's std::clamp needs this order.
  if (l.min_frequency > l.max_frequency) fail(file, "\"min_frequency\" is above \"max_frequency\"");
  return l;
}

}  // namespace

Patch load_patch(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) fail(file, "cannot be opened");
  json j;
  try {
    j = json::parse(in);
  } catch (const json::parse_error& e) {
    fail(file, std::string("is not valid JSON: ") + e.what());
  }
  if (!j.is_object()) fail(file, "the patch must be a JSON object");
  Patch p;
  // The cast drops any fraction, so 22050.7 becomes 22050.
  if (j.contains("sample_rate"))
    p.sample_rate = static_cast<int>(number(file, j["sample_rate"], "sample_rate", 8000, 96000));
  if (j.contains("seed"))
    p.seed = static_cast<unsigned>(number(file, j["seed"], "seed", 0, 4294967295.0));
  const std::set<std::string> top = {"sample_rate", "seed", "layers"};
  if (j.contains("layers")) {
    if (!j["layers"].is_array() || j["layers"].empty())
      fail(file, "\"layers\" must be a non-empty list");
    // With a list, a stray layer field at the top would otherwise have no effect, so it is an
    // error.
    for (const auto& [key, value] : j.items())
      if (!top.count(key) && key != "comment")
        fail(file, "field \"" + key + "\" belongs inside a layer");
    for (const auto& layer : j["layers"]) p.layers.push_back(read_layer(file, layer, {}));
  } else {
    // Flat form: top keeps the patch-wide keys from being reported as unknown layer fields.
    p.layers.push_back(read_layer(file, j, top));
  }
  return p;
}

}  // namespace hopland::sfx
