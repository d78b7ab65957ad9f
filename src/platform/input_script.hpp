#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace hopland {

enum class KeyCode : std::uint16_t;

// One line of an input script: something the player (or an outside service,
// or the operating system) did, taking effect in frame `frame`.
struct ScriptEvent {
  enum class Type { Key, Pointer, PadConnect, PadButton, PadAxis, Answer, Ad, App };
  long frame = 0;
  Type type = Type::Key;
  std::string name;     // key name, advertising event, or app event (background, foreground)
  bool down = false;    // key, pad button: down; pad connect: connected; answer: yes
  bool up = false;      // pointer: released
  double x = 0, y = 0;  // pointer position, or the axis value in x
  int id = 0;           // pointer id, pad slot
  int button = 0;
  int line = 0;
};

// Parses the script format:
//   FRAME key NAME down|up              (a key of the keyboard: left, right,
//                                      space, z, p, up, down, enter, escape,
//                                      back, a..z, 0..9, lshift ...)
//   FRAME pointer X Y down|move|up [ID]
//   FRAME pad SLOT connect|disconnect
//   FRAME pad SLOT button N down|up
//   FRAME pad SLOT axis VALUE
//   FRAME answer yes|no
//   FRAME ad EVENT
//   FRAME app background|foreground   (the operating system sends the game
//                                      away, or brings it back)
// "#" starts a comment. Events come back ordered by frame, keeping the order
// of the lines within a frame. Throws std::runtime_error naming the file and
// the line.
// The keys a script can press: every key the game knows but the debug
// overlay's.
[[nodiscard]] bool scriptable_key(KeyCode key);

std::vector<ScriptEvent> parse_input_script(const std::string& text, const std::string& file);
std::vector<ScriptEvent> load_input_script(const std::filesystem::path& file);

}  // namespace hopland
