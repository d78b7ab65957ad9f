/*
 * Loads JSON text into a document and hands out checked views of its values, turning each fault
 * found into a JsonError that names file, place and fault. A view holds only a pointer into the
 * document, so the document must outlive every view taken from it and must not be changed
 * meanwhile. Stepping into a member or item makes a new view with a longer place. The keyed
 * readers find the member first and then let the as_ methods check type and range, so those rules
 * live in one spot.
 */
#include "platform/json_reader.hpp"

#include <cmath>
#include <fstream>
#include <sstream>

namespace hopland {

using nlohmann::json;

namespace {

std::string message(const std::string& file, const std::string& place, const std::string& fault) {
  return file + ": " + (place.empty() ? "" : place + ": ") + fault;
}

std::string range_text(double min, double max) {
  std::ostringstream s;
  s << "must lie between " << min << " and " << max;
  return s.str();
}

std::string range_text(long long min, long long max) {
  return "must lie between " + std::to_string(min) + " and " + std::to_string(max);
}

const char* type_word(const json& v) {
  switch (v.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::object:
      return "an object";
    case json::value_t::array:
      return "a list";
    case json::value_t::string:
      return "a text";
    case json::value_t::boolean:
      return "true or false";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
      return "a number";
    default:
      return "something else";
  }
}

}  // namespace

// The base class is built before the members, so the message is composed while file, place and
// fault still hold their text; the moves come after.
JsonError::JsonError(std::string file, std::string place, std::string fault)
    : std::runtime_error(message(file, place, fault)),
      file_(std::move(file)),
      place_(std::move(place)),
      fault_(std::move(fault)) {}

json parse_json(std::string_view text, const std::string& file) {
  try {
    return json::parse(text.begin(), text.end());
  } catch (const json::parse_error& e) {
    // parse_error derives from json::exception, so this handler has to come first for syntax
    // faults to get their own wording.
    throw JsonError(file, "", std::string("not valid JSON: ") + e.what());
  } catch (const json::exception& e) {
    // out_of_range (a number no double holds), and whatever else the parser meets
    throw JsonError(file, "", std::string("not usable JSON: ") + e.what());
  }
}

json read_json_file(const std::filesystem::path& file, std::size_t max_bytes) {
  const std::string name = file.string();
  std::error_code ec;
  // The error_code forms keep the filesystem from throwing its own exception type, so a failure
  // here still surfaces as a JsonError.
  const auto status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(status)) throw JsonError(name, "", "cannot be read");
  if (!std::filesystem::is_regular_file(status)) throw JsonError(name, "", "is not a regular file");
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) throw JsonError(name, "", "cannot be read");
  // Checked before the buffer is allocated; a file of exactly max_bytes is still accepted.
  if (size > max_bytes)
    throw JsonError(name, "",
                    "is " + std::to_string(size) + " bytes, more than the " +
                        std::to_string(max_bytes) + " a data file may have");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw JsonError(name, "", "cannot be read");
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(size));
  // A read that came up short sets eof and fail but not bad, so the text is cut to the bytes that
  // arrived and the parser judges it.
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) throw JsonError(name, "", "cannot be read");
  return parse_json(text, name);
}

JsonValue::JsonValue(const json& value, std::string file, std::string place)
    : JsonValue(value, std::move(file), std::move(place), false) {}

JsonValue::JsonValue(const json& value, std::string file, std::string place, bool named)
    : value_(&value), file_(std::move(file)), place_(std::move(place)), named_(named) {}

// The new place replaces the old one entirely, and the flag covers this value only: under "layer
// 'Ground'" member "pos" becomes "layer 'Ground': pos", and its member "x" becomes "layer
// 'Ground': pos.x".
JsonValue JsonValue::named(std::string place) const {
  return {*value_, file_, std::move(place), true};
}

void JsonValue::fail(const std::string& fault) const { throw JsonError(file_, place_, fault); }

void JsonValue::fail(std::string_view key, const std::string& fault) const {
  throw JsonError(file_, member_place(key), fault);
}

std::string JsonValue::member_place(std::string_view key) const {
  if (place_.empty()) return std::string(key);
  return place_ + (named_ ? ": " : ".") + std::string(key);
}

void JsonValue::expect_object() const {
  if (!is_object()) fail(std::string("expected an object, found ") + type_word(*value_));
}

void JsonValue::expect_array() const {
  if (!is_array()) fail(std::string("expected a list, found ") + type_word(*value_));
}

// Answers false for a value that is not an object, where at() and find() raise a fault.
bool JsonValue::has(std::string_view key) const {
  return value_->is_object() && value_->find(key) != value_->end();
}

JsonValue JsonValue::at(std::string_view key) const {
  expect_object();
  if (!has(key)) fail(key, "is missing");
  return {*value_->find(key), file_, member_place(key), false};
}

std::optional<JsonValue> JsonValue::find(std::string_view key) const {
  expect_object();
  auto it = value_->find(key);
  if (it == value_->end()) return std::nullopt;
  return JsonValue(*it, file_, member_place(key), false);
}

JsonValue JsonValue::object(std::string_view key) const {
  JsonValue v = at(key);
  v.expect_object();
  return v;
}

// `optional` excuses only an absent member. One that is present but not a list, null included,
// still fails in items().
std::vector<JsonValue> JsonValue::list(std::string_view key, bool optional) const {
  auto v = find(key);
  if (!v) {
    if (optional) return {};
    fail(key, "is missing");
  }
  return v->items();
}

std::vector<JsonValue> JsonValue::items() const {
  expect_array();
  std::vector<JsonValue> out;
  out.reserve(value_->size());
  for (std::size_t i = 0; i < value_->size(); ++i)
    out.push_back(JsonValue((*value_)[i], file_, place_ + "[" + std::to_string(i) + "]", false));
  return out;
}

std::string JsonValue::as_text() const {
  if (!value_->is_string()) fail(std::string("expected a text, found ") + type_word(*value_));
  return value_->get<std::string>();
}

double JsonValue::as_number(double min, double max) const {
  if (!value_->is_number()) fail(std::string("expected a number, found ") + type_word(*value_));
  const double v = value_->get<double>();
  // The finite test is needed on its own, because NaN compares false against both bounds and would
  // slip past them.
  if (!std::isfinite(v) || v < min || v > max) fail(range_text(min, max));
  return v;
}

long long JsonValue::as_integer(long long min, long long max) const {
  const json& j = *value_;
  if (!j.is_number()) fail(std::string("expected a whole number, found ") + type_word(j));
  // The library counts unsigned values as integers too, so this branch must come before the signed
  // one; there a value above the signed maximum would be converted and could turn negative.
  if (j.is_number_unsigned()) {
    const auto u = j.get<std::uint64_t>();
    // A negative max cast to unsigned would become huge and let everything through, so it is ruled
    // out first. Once u is at most max, the conversion to signed below cannot overflow.
    if (max < 0 || u > static_cast<std::uint64_t>(max)) fail(range_text(min, max));
    const auto v = static_cast<long long>(u);
    if (v < min) fail(range_text(min, max));
    return v;
  }
  if (j.is_number_integer()) {
    const auto v = j.get<std::int64_t>();
    if (v < min || v > max) fail(range_text(min, max));
    return v;
  }
  // 3.0 is a whole number; 3.5, or a float beyond the range, is not
  const double d = j.get<double>();
  // Stops 3.5 from being cut down to 3 by the cast at the end; 3.0 passes and is then held to the
  // range.
  if (!std::isfinite(d) || std::floor(d) != d) fail("expected a whole number");
  if (d < static_cast<double>(min) || d > static_cast<double>(max)) fail(range_text(min, max));
  return static_cast<long long>(d);
}

bool JsonValue::as_flag() const {
  if (!value_->is_boolean())
    fail(std::string("expected true or false, found ") + type_word(*value_));
  return value_->get<bool>();
}

std::string JsonValue::text(std::string_view key) const { return at(key).as_text(); }

// The fallback stands in for an absent member only. A member of the wrong type, or null, is still
// a fault, and the same goes for the other readers with a fallback; the fallback itself is not
// checked against the range.
std::string JsonValue::text(std::string_view key, std::string fallback) const {
  auto v = find(key);
  return v ? v->as_text() : std::move(fallback);
}

double JsonValue::number(std::string_view key, double min, double max) const {
  return at(key).as_number(min, max);
}

double JsonValue::number(std::string_view key, double fallback, double min, double max) const {
  auto v = find(key);
  return v ? v->as_number(min, max) : fallback;
}

long long JsonValue::integer(std::string_view key, long long min, long long max) const {
  return at(key).as_integer(min, max);
}

long long JsonValue::integer(std::string_view key, long long fallback, long long min,
                             long long max) const {
  auto v = find(key);
  return v ? v->as_integer(min, max) : fallback;
}

bool JsonValue::flag(std::string_view key) const { return at(key).as_flag(); }

bool JsonValue::flag(std::string_view key, bool fallback) const {
  auto v = find(key);
  return v ? v->as_flag() : fallback;
}

// Stops at the first unknown member and places the fault on that member. An empty object passes,
// since nothing here demands that the allowed names be present.
void JsonValue::only(std::initializer_list<std::string_view> allowed) const {
  expect_object();
  for (auto it = value_->begin(); it != value_->end(); ++it) {
    bool known = false;
    for (auto a : allowed) known = known || it.key() == a;
    if (!known) fail(it.key(), "is not a setting the game knows");
  }
}

}  // namespace hopland
