/*
 * Rebinds play actions to keyboard keys and pad buttons, and supplies the words that name them.
 * Both bind calls check the new code first, then pass their slot array to one shared swap. Slots
 * and action labels are indexed by PlayAction's value, so their order must match the enum.
 */
#include "platform/control_bindings.hpp"

#include <algorithm>

#include "platform/input.hpp"

namespace hopland {

// The header spells these defaults as bare numbers; the build stops if they drift from the pad
// constants.
static_assert(ControlBindings{}.pad[0] == kPadLeft && ControlBindings{}.pad[1] == kPadRight &&
              ControlBindings{}.pad[2] == kPadA && ControlBindings{}.pad[3] == kPadX &&
              ControlBindings{}.pad[4] == kPadStart);

Key action_key(PlayAction action) {
  switch (action) {
    case PlayAction::Left:
      return Key::Left;
    case PlayAction::Right:
      return Key::Right;
    case PlayAction::Jump:
      return Key::Space;
    case PlayAction::Throw:
      return Key::Z;
    case PlayAction::Pause:
      break;
  }
  return Key::P;
}

const char* action_label(PlayAction action) {
  constexpr const char* kLabels[] = {"LEFT", "RIGHT", "JUMP", "THROW / RUN", "PAUSE"};
  return kLabels[static_cast<int>(action)];
}

namespace {
template <class T>
void give(std::array<T, kPlayActionCount>& slots, PlayAction a, T value) {
  const auto i = static_cast<std::size_t>(a);
  // From the defaults, giving Jump Z hands Space to Throw. An action that already holds the value
  // finds its own slot, and nothing changes.
  auto other = std::find(slots.begin(), slots.end(), value);
  if (other != slots.end()) *other = slots[i];
  slots[i] = value;
}
}  // namespace

bool ControlBindings::bind_key(PlayAction a, KeyCode code) {
  // Codes without a name are refused too.
  if (reserved_key(code) || key_code_name(code).empty()) return false;
  give(keys, a, code);
  return true;
}

bool ControlBindings::bind_pad(PlayAction a, int button) {
  if (button < 0 || button >= kPadButtons || reserved_pad_button(button)) return false;
  give(pad, a, button);
  return true;
}

bool reserved_key(KeyCode code) {
  return code == KeyCode::Escape || code == KeyCode::Back || code == KeyCode::F3 ||
         code == KeyCode::None;
}

bool reserved_pad_button(int button) { return button == kPadGuide; }

std::string pad_button_label(int button) {
  constexpr const char* kLabels[kPadButtons] = {
      "A",       "B",  "X",  "Y",        "BACK",       "GUIDE",      "START",       "L-STICK",
      "R-STICK", "LB", "RB", "D-PAD UP", "D-PAD DOWN", "D-PAD LEFT", "D-PAD RIGHT", "PADDLE"};
  // Guards the table index: 13 gives "D-PAD LEFT", 16 or -1 could not be looked up.
  if (button < 0 || button >= kPadButtons) return "?";
  return kLabels[button];
}

}  // namespace hopland
