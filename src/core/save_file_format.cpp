#include "core/save_file_format.hpp"

#include <cmath>

#include "platform/number_text.hpp"

namespace hopland {

namespace {

constexpr std::string_view kSaveSection = "save1";
constexpr std::size_t kMaxFaultMessages = 20;

std::string_view trim(std::string_view text) {
  const auto is_space = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
  };
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<double> parse_save_number(std::string_view text) {
  text = trim(text);
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    text = trim(text.substr(1, text.size() - 2));
  }
  if (text.empty()) return std::nullopt;
  const auto value = read_double(text);
  if (!value) return std::nullopt;
  // A wallet of "inf" would buy everything and one of "nan" swallow every
  // coin, for good: neither is a value the game ever meant to store.
  if (!std::isfinite(*value)) return std::nullopt;
  return value;
}

std::string format_save_number(double value) { return double_text(value); }

bool storable_save_key(std::string_view key) {
  if (key.empty() || key != trim(key)) return false;
  if (key.front() == '[' || key.front() == ';' || key.front() == '#') return false;
  return key.find_first_of("=\n\r") == std::string_view::npos;
}

// Reads the INI text line by line. What is understood is kept; anything
// else becomes a fault message. Comments (";" or "#") and blank lines carry
// nothing and are dropped.
ParsedSave parse_save(std::string_view text, const std::string& file_name) {
  ParsedSave parsed;
  std::size_t fault_count = 0;
  const auto fault = [&](std::size_t line_number, std::string_view what) {
    if (fault_count++ < kMaxFaultMessages) {
      parsed.faults.push_back(file_name + " line " + std::to_string(line_number) + ": " +
                              std::string(what));
    }
  };
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  enum class Section { None, Save, Other };
  Section section = Section::None;
  std::size_t line_number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view raw = text.substr(start, end - start);
    start = end + 1;
    ++line_number;

    const std::string_view line = trim(raw);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      const std::string_view name =
          line.back() == ']' ? trim(line.substr(1, line.size() - 2)) : std::string_view();
      if (line.back() != ']' || name.empty()) {
        fault(line_number, "a broken section header");
        section = Section::None;
      } else if (name == kSaveSection) {
        section = Section::Save;
      } else {
        section = Section::Other;
        parsed.other_lines.emplace_back(line);
      }
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      fault(line_number, "a line that is not key=value");
      continue;
    }
    const std::string_view key = trim(line.substr(0, equals));
    if (key.empty()) {
      fault(line_number, "a value without a key");
      continue;
    }
    if (section == Section::None) {
      fault(line_number, "a key outside any section");
    } else if (section == Section::Other) {
      // Another program's values: not ours to judge, kept as they are.
      parsed.other_lines.emplace_back(line);
    } else if (const auto number = parse_save_number(line.substr(equals + 1))) {
      parsed.entries.emplace_back(std::string(key), *number);
    } else {
      // The key counts as absent, so every read site's own default applies,
      // exactly as on a fresh install; the text stays in the kept-aside copy.
      fault(line_number, "\"" + std::string(key) + "\" has no finite number");
    }
  }
  if (fault_count > kMaxFaultMessages) {
    parsed.faults.push_back(file_name + ": " + std::to_string(fault_count - kMaxFaultMessages) +
                            " more faults");
  }
  return parsed;
}

}  // namespace hopland
