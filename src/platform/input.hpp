#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/control_bindings.hpp"
#include "platform/geometry.hpp"
#include "platform/key_codes.hpp"

namespace hopland {

// The keys the game reads. Back is the platform's own back key (Android's);
// F3 is the only one input scripts cannot name.
enum class Key : std::uint8_t {
  Left,
  Right,
  Space,
  Z,
  P,
  Up,
  Down,
  Enter,
  Escape,
  F3,
  Back,
  Count
};
inline constexpr int kKeyCount = static_cast<int>(Key::Count);
std::optional<Key> key_from_name(std::string_view name);  // "left", "space", "z" ...
const char* key_name(Key key);

// Held / pressed this frame / released this frame.
struct Button {
  bool held = false, pressed = false, released = false;
  void set(bool down);  // records an edge when the state changes
  void end_frame() { pressed = released = false; }
};

inline constexpr int kPadSlots = 4;
// How far the left stick must lean before it counts as play (the player's
// dead zone).
inline constexpr double kStickInUse = 0.3;
inline constexpr int kPadButtons = 16;

// Gamepad buttons in SDL GameController order, so button N of an input script
// is the same button the window sees.
enum PadButton : int {
  kPadA = 0,
  kPadB = 1,
  kPadX = 2,
  kPadY = 3,
  kPadBack = 4,
  kPadGuide = 5,
  kPadStart = 6,
  kPadLeftStick = 7,
  kPadRightStick = 8,
  kPadLeftShoulder = 9,
  kPadRightShoulder = 10,
  kPadUp = 11,
  kPadDown = 12,
  kPadLeft = 13,
  kPadRight = 14,
};

struct Gamepad {
  bool connected = false;
  std::array<Button, kPadButtons> buttons{};
  double axis_x = 0;  // left stick, -1 .. 1
  double axis_y = 0;
};

// A finger or the mouse, in screen-layer units.
struct Pointer {
  int id = 0;
  double x = 0, y = 0;
  bool down = false, pressed = false, released = false;
  bool finger = true;  // false for the mouse
};

// A screen-layer area that holds a key down while a finger is on it. Where
// two areas overlap, a finger holds the key of the area whose anchor (the
// middle of the button it shows) is nearer.
struct TouchArea {
  int id = 0;
  Box area;
  Key key = Key::Left;
  double anchor_x = 0, anchor_y = 0;
};

// What the player last used to play: the desktop shows its touch controls
// only after a finger, and every device hides them while a pad is played.
enum class InputSource : std::uint8_t { None, Finger, Mouse, Keyboard, Pad };

// Everything the player did, as seen by game code during one frame.
class Input {
 public:
  // --- fed by the backend or the input script, between frames ---
  // A key of the keyboard; the bindings say which of the game's keys it is.
  void keyboard_event(KeyCode code, bool down);
  // The keyboard key that gives `key` by default (left arrow for Left, Z
  // for Z), as if it were pressed or let go.
  void key_event(Key key, bool down);
  void pointer_event(int id, double x, double y, bool down, bool up, bool finger = true);
  void pad_connect(int slot, bool connected);
  void pad_button(int slot, int button, bool down);
  void pad_axis(int slot, double x, double y = 0);

  // Ends the frame: clears the edges and applies key presses made by game
  // code (the on-screen controls) so they are seen next frame.
  void end_frame();
  // Resolves touch areas against the pointers; the frame loop calls it after
  // the events of a frame have been fed.
  void begin_frame();

  // --- read by game code ---
  [[nodiscard]] bool held(Key k) const { return keys_[idx(k)].held; }
  [[nodiscard]] bool pressed(Key k) const { return keys_[idx(k)].pressed; }
  [[nodiscard]] bool released(Key k) const { return keys_[idx(k)].released; }
  // Escape on the desktop or the platform's back key: back one screen, or pause.
  [[nodiscard]] bool back_pressed() const { return pressed(Key::Escape) || pressed(Key::Back); }
  [[nodiscard]] const Gamepad& pad(int slot) const { return pads_.at(slot); }
  // The first connected pad among slots 0 to 3, or -1.
  [[nodiscard]] int first_pad() const;
  [[nodiscard]] const std::vector<Pointer>& pointers() const { return pointers_; }
  [[nodiscard]] InputSource last_source() const { return last_source_; }

  // Which keyboard key and pad button give each action; a key held while
  // the bindings change counts for what it gives now.
  [[nodiscard]] const ControlBindings& bindings() const { return bindings_; }
  // The keyboard keys that went down this frame, in order (the settings
  // screen takes the next one as a new binding).
  [[nodiscard]] const std::vector<KeyCode>& codes_pressed() const { return codes_pressed_; }
  void set_bindings(const ControlBindings& bindings);
  // Whether the pad button given to the action went down this frame on any
  // connected pad.
  [[nodiscard]] bool pad_pressed(PlayAction action) const;

  // Game code presses and releases keys as if on the keyboard.
  void simulate_press(Key k);
  void simulate_release(Key k);

  // The anchor defaults to the middle of the area.
  int add_touch_area(const Box& area, Key key);
  int add_touch_area(const Box& area, Key key, double anchor_x, double anchor_y);
  void move_touch_area(int id, const Box& area, double anchor_x, double anchor_y);
  void remove_touch_area(int id);
  [[nodiscard]] const std::vector<TouchArea>& touch_areas() const { return areas_; }

 private:
  static int idx(Key k) { return static_cast<int>(k); }
  std::array<Button, kKeyCount> keys_{};
  static constexpr int kKeyCodeSlots = 512;
  std::array<bool, kKeyCodeSlots> codes_held_{};  // the keyboard itself
  std::vector<KeyCode> codes_pressed_;
  ControlBindings bindings_;
  std::array<bool, kKeyCount> physical_{};   // keyboard state, through the bindings
  std::array<bool, kKeyCount> simulated_{};  // held by game code
  std::array<bool, kKeyCount> area_held_{};  // held by a finger on a touch area
  std::array<Gamepad, kPadSlots> pads_{};
  std::vector<Pointer> pointers_;
  std::vector<TouchArea> areas_;
  int next_area_id_ = 1;
  InputSource last_source_ = InputSource::None;
  void refresh_key(int i);
  void refresh_keyboard();
  [[nodiscard]] const TouchArea* area_under(const Pointer& p) const;
};

}  // namespace hopland
