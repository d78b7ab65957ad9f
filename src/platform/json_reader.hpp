#pragma once
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hopland {

// A JSON document from outside (a room, a tileset, an art sheet, a
// configuration file) that cannot be used. The message is
// "<file>: <place>: <fault>", the place being where in the document the
// fault sits ("ads.android.interstitial", "layer 'Ground': object 7: x").
class JsonError : public std::runtime_error {
 public:
  JsonError(std::string file, std::string place, std::string fault);
  [[nodiscard]] const std::string& file() const { return file_; }
  [[nodiscard]] const std::string& place() const { return place_; }
  [[nodiscard]] const std::string& fault() const { return fault_; }

 private:
  std::string file_, place_, fault_;
};

// Files bigger than this are refused before they are read: no data file of
// the game comes near it, and a device or a runaway file never ends.
inline constexpr std::size_t kMaxJsonFileBytes = 32u << 20;

// Parses a whole document. Every fault of the parser (bad syntax, a number
// such as 1e400 that no double holds, bad UTF-8) is a JsonError.
[[nodiscard]] nlohmann::json parse_json(std::string_view text, const std::string& file);
// Reads and parses a file. Only a regular file is opened, so a FIFO or a
// device cannot block or flood the game.
[[nodiscard]] nlohmann::json read_json_file(const std::filesystem::path& file,
                                            std::size_t max_bytes = kMaxJsonFileBytes);

// One value of a parsed document with its file and its place, read only
// through checked, typed accessors: a missing member, a wrong type, a number
// out of its range or a fraction where a whole number belongs is a JsonError
// naming the file, the place and the fault. Never throws anything else.
//
// Members and items get places of their own: "ads" + "android" is
// "ads.android", "attributions" item 2 is "attributions[2]". A place given a
// name with named() ("layer 'Ground'") joins its members with ": ".
class JsonValue {
 public:
  JsonValue(const nlohmann::json& value, std::string file, std::string place = {});

  [[nodiscard]] const nlohmann::json& raw() const { return *value_; }
  [[nodiscard]] const std::string& file() const { return file_; }
  [[nodiscard]] const std::string& place() const { return place_; }
  // The same value under another place.
  [[nodiscard]] JsonValue named(std::string place) const;

  [[nodiscard]] bool is_object() const { return value_->is_object(); }
  [[nodiscard]] bool is_array() const { return value_->is_array(); }
  void expect_object() const;
  void expect_array() const;

  // --- members of an object ---
  [[nodiscard]] bool has(std::string_view key) const;
  [[nodiscard]] JsonValue at(std::string_view key) const;  // must be there
  [[nodiscard]] std::optional<JsonValue> find(std::string_view key) const;
  [[nodiscard]] JsonValue object(std::string_view key) const;  // must be an object
  // The items of a list member; an absent member is an empty list when
  // `optional`, else a fault.
  [[nodiscard]] std::vector<JsonValue> list(std::string_view key, bool optional = false) const;

  [[nodiscard]] std::string text(std::string_view key) const;
  [[nodiscard]] std::string text(std::string_view key, std::string fallback) const;
  [[nodiscard]] double number(std::string_view key, double min, double max) const;
  [[nodiscard]] double number(std::string_view key, double fallback, double min, double max) const;
  [[nodiscard]] long long integer(std::string_view key, long long min, long long max) const;
  [[nodiscard]] long long integer(std::string_view key, long long fallback, long long min,
                                  long long max) const;
  [[nodiscard]] bool flag(std::string_view key) const;
  [[nodiscard]] bool flag(std::string_view key, bool fallback) const;

  // --- this value itself ---
  [[nodiscard]] std::vector<JsonValue> items() const;  // must be a list
  [[nodiscard]] std::string as_text() const;
  [[nodiscard]] double as_number(double min, double max) const;
  [[nodiscard]] long long as_integer(long long min, long long max) const;
  [[nodiscard]] bool as_flag() const;

  // Every member must be one of these (a misspelt name is a fault, not a
  // setting silently left at its default).
  void only(std::initializer_list<std::string_view> allowed) const;

  [[noreturn]] void fail(const std::string& fault) const;
  [[noreturn]] void fail(std::string_view key, const std::string& fault) const;

  [[nodiscard]] std::string member_place(std::string_view key) const;

 private:
  JsonValue(const nlohmann::json& value, std::string file, std::string place, bool named);

  const nlohmann::json* value_;
  std::string file_;
  std::string place_;
  bool named_ = false;
};

}  // namespace hopland
