#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace hopland {

// One line of an input script: something the player (or an outside service)
// did, taking effect in frame `frame`.
struct ScriptEvent {
  enum class Type { Key, Pointer, PadConnect, PadButton, PadAxis, Answer, Ad };
  long frame = 0;
  Type type = Type::Key;
  std::string name;    // key name or advertising event
  bool down = false;   // key, pad button: down; pad connect: connected; answer: yes
  bool up = false;     // pointer: released
  double x = 0, y = 0; // pointer position, or the axis value in x
  int id = 0;          // pointer id, pad slot
  int button = 0;
  int line = 0;
};

// Parses the script format:
//   FRAME key left|right|space|z|p down|up
//   FRAME pointer X Y down|move|up [ID]
//   FRAME pad SLOT connect|disconnect
//   FRAME pad SLOT button N down|up
//   FRAME pad SLOT axis VALUE
//   FRAME answer yes|no
//   FRAME ad EVENT
// "#" starts a comment. Events come back ordered by frame, keeping the order
// of the lines within a frame. Throws std::runtime_error naming the file and
// the line.
std::vector<ScriptEvent> parse_input_script(const std::string& text, const std::string& file);
std::vector<ScriptEvent> load_input_script(const std::filesystem::path& file);

}  // namespace hopland
