#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/key_codes.hpp"

namespace hopland {

enum class Key : std::uint8_t;

// What the player does with the keyboard and the pad in a level. Each action
// is one of the game's keys (what the player, the touch areas and the pause
// icon read); which key of the keyboard and which pad button give it is the
// player's choice.
enum class PlayAction : std::uint8_t { Left, Right, Jump, Throw, Pause };
inline constexpr int kPlayActionCount = 5;
inline constexpr std::array<PlayAction, kPlayActionCount> kPlayActions = {
    PlayAction::Left, PlayAction::Right, PlayAction::Jump, PlayAction::Throw, PlayAction::Pause};

[[nodiscard]] Key action_key(PlayAction action);
// "LEFT", "RIGHT", "JUMP", "THROW / RUN", "PAUSE"
[[nodiscard]] const char* action_label(PlayAction action);

// The keyboard key and the pad button of every action. The defaults are the
// game's own: the arrows, space, Z and P; the D-pad, the bottom face button
// for jump, the left one for throw, and Start pauses.
struct ControlBindings {
  std::array<KeyCode, kPlayActionCount> keys{KeyCode::Left, KeyCode::Right, KeyCode::Space,
                                             KeyCode::Z, KeyCode::P};
  std::array<int, kPlayActionCount> pad{13, 14, 0, 2, 6};  // D-pad left, right, A, X, Start

  [[nodiscard]] KeyCode key(PlayAction a) const { return keys[static_cast<int>(a)]; }
  [[nodiscard]] int pad_button(PlayAction a) const { return pad[static_cast<int>(a)]; }
  // Gives the action the key (or button); an action that had it takes the
  // action's old one, so no key ever does two actions and none is lost.
  // A reserved key or button is refused (returns false, nothing changes).
  bool bind_key(PlayAction a, KeyCode code);
  bool bind_pad(PlayAction a, int button);
  friend bool operator==(const ControlBindings&, const ControlBindings&) = default;
};

// Escape and the back key always lead back or pause, and F3 opens the debug
// overlay: none of them can be given to an action. The pad's Guide button
// belongs to the system.
[[nodiscard]] bool reserved_key(KeyCode code);
[[nodiscard]] bool reserved_pad_button(int button);
// "A", "B", "START", "D-PAD LEFT", "LB" ...
[[nodiscard]] std::string pad_button_label(int button);

}  // namespace hopland
