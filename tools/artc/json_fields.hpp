#pragma once
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace hopland::artc {

// Reading a source JSON file field by field, so that every fault names the
// file and the path of the field ("sprites.coin.size: expected 2 numbers").
class Fields {
 public:
  Fields(const nlohmann::json& value, std::filesystem::path file, std::string where);

  [[nodiscard]] bool has(const std::string& key) const;
  [[nodiscard]] Fields at(const std::string& key) const;  // required object member
  [[nodiscard]] const nlohmann::json& raw() const { return *value_; }
  [[nodiscard]] const std::filesystem::path& file() const { return file_; }
  [[nodiscard]] const std::string& where() const { return where_; }

  [[nodiscard]] std::string string(const std::string& key) const;
  [[nodiscard]] double number(const std::string& key) const;
  [[nodiscard]] int integer(const std::string& key) const;
  [[nodiscard]] std::vector<double> numbers(const std::string& key, size_t count) const;
  [[nodiscard]] std::vector<std::string> strings(const std::string& key) const;

  // Every member must be one of these names (catches misspelt fields).
  void only(std::initializer_list<const char*> allowed) const;
  void require_object() const;

  [[noreturn]] void fail(const std::string& message) const;
  [[noreturn]] void fail(const std::string& key, const std::string& message) const;

 private:
  [[nodiscard]] const nlohmann::json& member(const std::string& key) const;
  const nlohmann::json* value_;
  std::filesystem::path file_;
  std::string where_;
};

// Parses a whole JSON file; a missing file or a syntax error is an ArtError.
nlohmann::json read_json_file(const std::filesystem::path& file);

}  // namespace hopland::artc
