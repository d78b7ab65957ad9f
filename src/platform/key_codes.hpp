#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hopland {

// A key of the keyboard itself, before the game's bindings say what it does.
// The numbers are the USB keyboard usages, so they stay the same from build
// to build and a saved binding means the same key next time.
enum class KeyCode : std::uint16_t {
  None = 0,
  A = 4,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num1 = 30,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Num0,
  Enter = 40,
  Escape = 41,
  Backspace = 42,
  Tab = 43,
  Space = 44,
  Minus = 45,
  Equals = 46,
  LeftBracket = 47,
  RightBracket = 48,
  Backslash = 49,
  Semicolon = 51,
  Apostrophe = 52,
  Grave = 53,
  Comma = 54,
  Period = 55,
  Slash = 56,
  F1 = 58,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Insert = 73,
  Home = 74,
  PageUp = 75,
  Delete = 76,
  End = 77,
  PageDown = 78,
  Right = 79,
  Left = 80,
  Down = 81,
  Up = 82,
  KeypadEnter = 88,
  LeftCtrl = 224,
  LeftShift = 225,
  LeftAlt = 226,
  RightCtrl = 228,
  RightShift = 229,
  RightAlt = 230,
  Back = 270,  // the platform's own back key (Android's)
};

// The name input scripts use ("left", "space", "d", "lshift"), and what the
// settings screen shows ("LEFT ARROW", "SPACE", "D", "L-SHIFT").
[[nodiscard]] std::optional<KeyCode> key_code_from_name(std::string_view name);
[[nodiscard]] std::string_view key_code_name(KeyCode code);  // "" for an unknown code
[[nodiscard]] std::string key_code_label(KeyCode code);
// Whether the number (from a save) is a key the game knows.
[[nodiscard]] std::optional<KeyCode> key_code_from_number(double number);
// Every key the game knows, in the order of the table.
[[nodiscard]] const std::vector<KeyCode>& known_key_codes();

}  // namespace hopland
