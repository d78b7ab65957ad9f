/*
 * Turns loosely typed JSON into checked C++ values, and each mismatch into an ArtError that
 * carries the file and the dotted path of the field. A Fields is a light view: it points at a JSON
 * value owned elsewhere and adds the file and path used in messages. Typed reads go through
 * member(), which insists on an object and a present key, and then test the type before
 * converting. Nested objects come from at(), which extends the path. read_json_file() supplies the
 * document that such views look into.
 */
#include "json_fields.hpp"

#include <fstream>
#include <sstream>

#include "art_error.hpp"

namespace hopland::artc {

// Keeps only the address of the value, so the JSON document must outlive this object and those
// made from it by at().
Fields::Fields(const nlohmann::json& value, std::filesystem::path file, std::string where)
    : value_(&value), file_(std::move(file)), where_(std::move(where)) {}

void Fields::fail(const std::string& message) const {
  throw ArtError(file_, (where_.empty() ? std::string() : where_ + ": ") + message);
}

void Fields::fail(const std::string& key, const std::string& message) const {
  throw ArtError(file_, (where_.empty() ? key : where_ + "." + key) + ": " + message);
}

void Fields::require_object() const {
  if (!value_->is_object()) fail("expected an object");
}

bool Fields::has(const std::string& key) const {
  // A field set to null counts as present, so a later typed read rejects it instead of treating it
  // as left out.
  return value_->is_object() && value_->contains(key);
}

const nlohmann::json& Fields::member(const std::string& key) const {
  require_object();
  auto it = value_->find(key);
  if (it == value_->end()) fail(key, "missing field");
  return *it;
}

Fields Fields::at(const std::string& key) const {
  const auto& v = member(key);
  Fields f(v, file_, where_.empty() ? key : where_ + "." + key);
  f.require_object();
  return f;
}

std::string Fields::string(const std::string& key) const {
  const auto& v = member(key);
  if (!v.is_string() || v.get<std::string>().empty()) fail(key, "expected a non-empty string");
  return v.get<std::string>();
}

double Fields::number(const std::string& key) const {
  const auto& v = member(key);
  if (!v.is_number()) fail(key, "expected a number");
  return v.get<double>();
}

int Fields::integer(const std::string& key) const {
  const auto& v = member(key);
  // A number written as 3.0 is stored as floating point and is refused here, though number() takes
  // both 3 and 3.0.
  if (!v.is_number_integer()) fail(key, "expected a whole number");
  return v.get<int>();
}

std::vector<double> Fields::numbers(const std::string& key, size_t count) const {
  const auto& v = member(key);
  if (!v.is_array() || v.size() != count)
    fail(key, "expected " + std::to_string(count) + " numbers");
  std::vector<double> out;
  for (const auto& n : v) {
    if (!n.is_number()) fail(key, "expected " + std::to_string(count) + " numbers");
    out.push_back(n.get<double>());
  }
  return out;
}

std::vector<std::string> Fields::strings(const std::string& key) const {
  const auto& v = member(key);
  if (!v.is_array() || v.empty()) fail(key, "expected a non-empty list of strings");
  std::vector<std::string> out;
  for (const auto& s : v) {
    if (!s.is_string() || s.get<std::string>().empty())
      fail(key, "expected a non-empty list of strings");
    out.push_back(s.get<std::string>());
  }
  return out;
}

void Fields::only(std::initializer_list<const char*> allowed) const {
  require_object();
  for (const auto& [key, _] : value_->items()) {
    bool known = false;
    for (const char* a : allowed) known = known || key == a;
    if (!known) fail(key, "unknown field");
  }
}

nlohmann::json read_json_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ArtError(file, "cannot open file");
  std::stringstream text;
  // An empty file leaves the text empty, which the parser rejects as a syntax error.
  text << in.rdbuf();
  try {
    return nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    throw ArtError(file, std::string("invalid JSON: ") + e.what());
  }
}

}  // namespace hopland::artc
