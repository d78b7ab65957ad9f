/*
 * Translates between key codes, script names, screen labels and saved numbers, using one table
 * built on first use and not changed afterwards. Lookups scan it from the front, and a code or
 * name outside it gives an empty result or "?". A new key needs a row here as well as its enum
 * value, or it stays unknown to every function below.
 */
#include "platform/key_codes.hpp"

#include <cmath>

namespace hopland {

namespace {
struct KeyRow {
  KeyCode code;
  const char* name;
  const char* label;  // null: the name in capitals
};

// Letters and digits are added in code; these are the rest.
constexpr KeyRow kNamedKeys[] = {
    {KeyCode::Left, "left", "LEFT ARROW"},
    {KeyCode::Right, "right", "RIGHT ARROW"},
    {KeyCode::Up, "up", "UP ARROW"},
    {KeyCode::Down, "down", "DOWN ARROW"},
    {KeyCode::Space, "space", nullptr},
    {KeyCode::Enter, "enter", nullptr},
    {KeyCode::KeypadEnter, "kpenter", "PAD ENTER"},
    {KeyCode::Escape, "escape", nullptr},
    {KeyCode::Back, "back", nullptr},
    {KeyCode::Backspace, "backspace", nullptr},
    {KeyCode::Tab, "tab", nullptr},
    {KeyCode::LeftShift, "lshift", "L-SHIFT"},
    {KeyCode::RightShift, "rshift", "R-SHIFT"},
    {KeyCode::LeftCtrl, "lctrl", "L-CTRL"},
    {KeyCode::RightCtrl, "rctrl", "R-CTRL"},
    {KeyCode::LeftAlt, "lalt", "L-ALT"},
    {KeyCode::RightAlt, "ralt", "R-ALT"},
    {KeyCode::Minus, "minus", "-"},
    {KeyCode::Equals, "equals", "="},
    {KeyCode::LeftBracket, "lbracket", "["},
    {KeyCode::RightBracket, "rbracket", "]"},
    {KeyCode::Backslash, "backslash", "\\"},
    {KeyCode::Semicolon, "semicolon", ";"},
    {KeyCode::Apostrophe, "apostrophe", "'"},
    {KeyCode::Grave, "grave", "`"},
    {KeyCode::Comma, "comma", ","},
    {KeyCode::Period, "period", "."},
    {KeyCode::Slash, "slash", "/"},
    {KeyCode::Insert, "insert", nullptr},
    {KeyCode::Home, "home", nullptr},
    {KeyCode::PageUp, "pageup", "PAGE UP"},
    {KeyCode::Delete, "delete", nullptr},
    {KeyCode::End, "end", nullptr},
    {KeyCode::PageDown, "pagedown", "PAGE DOWN"},
};

// Three parallel lists: one index picks the code, name and label of the same key, so entries go in
// through add alone, which extends all three together.
struct KeyTable {
  std::vector<KeyCode> codes;
  std::vector<std::string> names, labels;
  KeyTable() {
    auto add = [&](KeyCode c, std::string name, std::string label) {
      codes.push_back(c);
      names.push_back(std::move(name));
      labels.push_back(std::move(label));
    };
    for (const KeyRow& r : kNamedKeys) {
      // The capitals are made by plain letter arithmetic, so a row without a label must have a
      // name of only a to z; "space" gives "SPACE".
      std::string label = r.label ? r.label : r.name;
      if (!r.label)
        for (char& ch : label) ch = static_cast<char>(ch - 'a' + 'A');
      add(r.code, r.name, label);
    }
    // Relies on the enum running A to Z without a gap: i = 25 gives 4 + 25 = 29, which is Z.
    for (int i = 0; i < 26; ++i) {
      const char letter = static_cast<char>('a' + i);
      add(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i), std::string(1, letter),
          std::string(1, static_cast<char>('A' + i)));
    }
    // The usages run 1..9 then 0.
    for (int i = 0; i < 10; ++i) {
      // For i = 0 this is '1' at code 30; for i = 9, (9 + 1) % 10 gives '0' at code 39, which is
      // Num0.
      const std::string digit(1, static_cast<char>('0' + (i + 1) % 10));
      add(static_cast<KeyCode>(static_cast<int>(KeyCode::Num1) + i), digit, digit);
    }
    for (int i = 0; i < 12; ++i) {
      const std::string n = std::to_string(i + 1);
      add(static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i), "f" + n, "F" + n);
    }
  }
  [[nodiscard]] int find(KeyCode c) const {
    for (std::size_t i = 0; i < codes.size(); ++i)
      if (codes[i] == c) return static_cast<int>(i);
    return -1;
  }
};

const KeyTable& table() {
  static const KeyTable t;
  return t;
}
}  // namespace

std::optional<KeyCode> key_code_from_name(std::string_view name) {
  const KeyTable& t = table();
  for (std::size_t i = 0; i < t.names.size(); ++i)
    if (t.names[i] == name) return t.codes[i];
  return std::nullopt;
}

// The view points into the table's own strings, which last as long as the program, so callers may
// keep it.
std::string_view key_code_name(KeyCode code) {
  const int i = table().find(code);
  return i < 0 ? std::string_view{} : std::string_view{table().names[i]};
}

std::string key_code_label(KeyCode code) {
  const int i = table().find(code);
  return i < 0 ? std::string("?") : table().labels[i];
}

std::optional<KeyCode> key_code_from_number(double number) {
  // The range is tested before the cast, as converting a NaN or an oversized double to int is
  // undefined. Fractions are refused, so 4.7 does not quietly become A.
  if (!std::isfinite(number) || number < 0 || number > 0xFFFF || number != std::floor(number))
    return std::nullopt;
  const auto code = static_cast<KeyCode>(static_cast<int>(number));
  // Whole numbers in range can still fall between keys: 50 has no row, nor has 0 (None), and both
  // are refused.
  if (table().find(code) < 0) return std::nullopt;
  return code;
}

const std::vector<KeyCode>& known_key_codes() { return table().codes; }

}  // namespace hopland
