#pragma once
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/input.hpp"

namespace hopland {

// Lines of an input script, in the format the script parser reads:
//   FRAME key NAME down|up
//   FRAME pointer X Y down|move|up [ID]
//   FRAME pad SLOT connect|disconnect
//   FRAME pad SLOT button N down|up
//   FRAME pad SLOT axis VALUE
// Numbers are written in their shortest exact form, so a replay feeds the
// game the very values it saw. No line ends with a newline.

// Only the keys that scripts name have a line (scriptable_key is the input
// script's own rule, in input_script.hpp).
[[nodiscard]] std::optional<std::string> script_key_line(long frame, KeyCode key, bool down);

enum class PointerAction { Down, Move, Up };
[[nodiscard]] std::string script_pointer_line(long frame, double x, double y, PointerAction action,
                                              int id);
[[nodiscard]] std::string script_pad_connect_line(long frame, int slot, bool connected);
[[nodiscard]] std::string script_pad_button_line(long frame, int slot, int button, bool down);
// The left stick's horizontal value, clamped to -1 .. 1.
[[nodiscard]] std::string script_pad_axis_line(long frame, int slot, double x);

// Writes a script as events happen, one flushed line each, so a recording
// survives a crash up to its last event.
class InputScriptWriter {
 public:
  // Opens (and empties) the file; ok() tells whether that worked.
  explicit InputScriptWriter(const std::filesystem::path& file);
  [[nodiscard]] bool ok() const { return static_cast<bool>(out_); }

  void key(long frame, KeyCode key, bool down);
  void pointer(long frame, double x, double y, PointerAction action, int id);
  void pad_connect(long frame, int slot, bool connected);
  void pad_button(long frame, int slot, int button, bool down);
  void pad_axis(long frame, int slot, double x);
  void line(const std::string& text);

 private:
  std::ofstream out_;
};

}  // namespace hopland
