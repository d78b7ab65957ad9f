/*
 * Formats input events as the text lines parse_input_script reads, and records them to a file. The
 * free functions each build one line without its line break, and the InputScriptWriter methods
 * pass the result to line, which appends and flushes it.
 */
#include "platform/input_script_writer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/input_script.hpp"
#include "platform/number_text.hpp"

namespace hopland {

namespace {

// The shortest text that reads back as exactly the same double.
std::string number(double v) {
  // The parser refuses infinities and NaN, so a single such value would make the whole recording
  // unreadable.
  if (!std::isfinite(v)) v = 0;
  if (v == 0) v = 0;  // no "-0"
  return double_text(v);
}

std::string head(long frame) { return std::to_string(frame) + " "; }

}  // namespace

std::optional<std::string> script_key_line(long frame, KeyCode key, bool down) {
  // No line exists for a key the parser would reject; InputScriptWriter::key then writes nothing.
  if (!scriptable_key(key)) return std::nullopt;
  return head(frame) + "key " + std::string(key_code_name(key)) + (down ? " down" : " up");
}

std::string script_pointer_line(long frame, double x, double y, PointerAction action, int id) {
  const char* what = action == PointerAction::Down ? "down"
                     : action == PointerAction::Up ? "up"
                                                   : "move";
  return head(frame) + "pointer " + number(x) + " " + number(y) + " " + what + " " +
         std::to_string(id);
}

std::string script_pad_connect_line(long frame, int slot, bool connected) {
  return head(frame) + "pad " + std::to_string(slot) + (connected ? " connect" : " disconnect");
}

std::string script_pad_button_line(long frame, int slot, int button, bool down) {
  return head(frame) + "pad " + std::to_string(slot) + " button " + std::to_string(button) +
         (down ? " down" : " up");
}

std::string script_pad_axis_line(long frame, int slot, double x) {
  if (std::isnan(x)) x = 0;
  // Clamped to the range the parser accepts: 1.2 is recorded as 1, not as a line that fails on
  // reading.
  return head(frame) + "pad " + std::to_string(slot) + " axis " + number(std::clamp(x, -1.0, 1.0));
}

InputScriptWriter::InputScriptWriter(const std::filesystem::path& file)
    : out_(file, std::ios::binary | std::ios::trunc) {
  line("# Hopland input recording: FRAME EVENT ...");
}

void InputScriptWriter::line(const std::string& text) {
  // After a failed open or write, later lines are dropped silently and no exception reaches the
  // game.
  if (!out_) return;
  out_ << text << '\n';
  // Flushing each line keeps what was recorded so far if the game ends abruptly.
  out_.flush();
}

void InputScriptWriter::key(long frame, KeyCode key, bool down) {
  if (auto l = script_key_line(frame, key, down)) line(*l);
}
void InputScriptWriter::pointer(long frame, double x, double y, PointerAction action, int id) {
  line(script_pointer_line(frame, x, y, action, id));
}
void InputScriptWriter::pad_connect(long frame, int slot, bool connected) {
  line(script_pad_connect_line(frame, slot, connected));
}
void InputScriptWriter::pad_button(long frame, int slot, int button, bool down) {
  line(script_pad_button_line(frame, slot, button, down));
}
void InputScriptWriter::pad_axis(long frame, int slot, double x) {
  line(script_pad_axis_line(frame, slot, x));
}

}  // namespace hopland
