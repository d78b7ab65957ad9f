/*
 * Collects keyboard, pointer, pad and touch-area events into the button states that game code
 * reads during a frame. A keyboard event updates codes_held_, refresh_keyboard maps that through
 * the bindings into physical_, and refresh_key merges it with simulated_ and area_held_ into the
 * final Button. Events are fed first, begin_frame then resolves touch areas against the pointers,
 * and end_frame clears the edges once game code has read them. Edges add up between two end_frame
 * calls, so skipping one would leave old presses visible.
 */
#include "platform/input.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace hopland {

namespace {
// The order must follow enum Key, because both lookups below use the position in this table as the
// key's value.
constexpr std::array<const char*, kKeyCount> kKeyNames = {
    "left", "right", "space", "z", "p", "up", "down", "enter", "escape", "f3", "back"};
}

std::optional<Key> key_from_name(std::string_view name) {
  for (int i = 0; i < kKeyCount; ++i)
    if (name == kKeyNames[i]) return static_cast<Key>(i);
  return std::nullopt;
}

const char* key_name(Key key) { return kKeyNames[static_cast<int>(key)]; }

// Repeating the same state adds no edge. Down then up within one frame leaves pressed and released
// both true with held false, so a quick tap is still seen.
void Button::set(bool down) {
  if (down && !held) pressed = true;
  if (!down && held) released = true;
  held = down;
}

// The key goes up only when its last source lets go: with Left held by keyboard and finger,
// lifting the finger gives no released edge.
void Input::refresh_key(int i) { keys_[i].set(physical_[i] || simulated_[i] || area_held_[i]); }

namespace {
// The keys no binding moves: the menus' arrows, Enter, the way back and the
// debug overlay.
bool fixed_key_gives(Key key, KeyCode code) {
  switch (key) {
    case Key::Up:
      return code == KeyCode::Up;
    case Key::Down:
      return code == KeyCode::Down;
    case Key::Enter:
      return code == KeyCode::Enter || code == KeyCode::KeypadEnter;
    case Key::Escape:
      return code == KeyCode::Escape;
    case Key::F3:
      return code == KeyCode::F3;
    case Key::Back:
      return code == KeyCode::Back;
    default:
      return false;
  }
}

// Searches freshly constructed bindings, not the current ones, so key_event sends the default code
// and whatever that code is bound to now receives it.
KeyCode default_code(Key key) {
  switch (key) {
    case Key::Up:
      return KeyCode::Up;
    case Key::Down:
      return KeyCode::Down;
    case Key::Enter:
      return KeyCode::Enter;
    case Key::Escape:
      return KeyCode::Escape;
    case Key::F3:
      return KeyCode::F3;
    case Key::Back:
      return KeyCode::Back;
    default:
      break;
  }
  const ControlBindings defaults;
  for (PlayAction a : kPlayActions)
    if (action_key(a) == key) return defaults.key(a);
  return KeyCode::None;
}
}  // namespace

void Input::refresh_keyboard() {
  for (int i = 0; i < kKeyCount; ++i) {
    const Key key = static_cast<Key>(i);
    bool down = false;
    bool bound = false;
    for (PlayAction a : kPlayActions)
      if (action_key(a) == key) {
        bound = true;
        down = codes_held_[static_cast<int>(bindings_.key(a))];
      }
    // Only keys without a play action get here. The scan covers all codes because Enter has two,
    // and it stays down until both are up.
    if (!bound)
      for (int c = 0; c < kKeyCodeSlots && !down; ++c)
        down = codes_held_[c] && fixed_key_gives(key, static_cast<KeyCode>(c));
    physical_[i] = down;
    refresh_key(i);
  }
}

void Input::keyboard_event(KeyCode code, bool down) {
  const int c = static_cast<int>(code);
  if (c <= 0 || c >= kKeyCodeSlots) return;
  if (down) last_source_ = InputSource::Keyboard;
  // A repeated down for a code already held is not listed again, so codes_pressed_ has real
  // presses only.
  if (down && !codes_held_[c]) codes_pressed_.push_back(code);
  codes_held_[c] = down;
  refresh_keyboard();
}

void Input::key_event(Key key, bool down) { keyboard_event(default_code(key), down); }

void Input::set_bindings(const ControlBindings& bindings) {
  bindings_ = bindings;
  refresh_keyboard();
}

bool Input::pad_pressed(PlayAction action) const {
  const int button = bindings_.pad_button(action);
  for (const Gamepad& pad : pads_)
    if (pad.connected && pad.buttons[button].pressed) return true;
  return false;
}

void Input::pointer_event(int id, double x, double y, bool down, bool up, bool finger) {
  if (down) last_source_ = finger ? InputSource::Finger : InputSource::Mouse;
  auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](auto& p) { return p.id == id; });
  if (it == pointers_.end()) {
    if (!down) return;  // a move or release of a pointer we never saw go down
    // Stored as not down, so the check below sees a change and records the pressed edge.
    pointers_.push_back(Pointer{id, x, y, false, false, false, finger});
    it = pointers_.end() - 1;
  }
  it->x = x;
  it->y = y;
  if (down && !it->down) it->pressed = true;
  if (down) it->down = true;
  if (up && it->down) {
    it->down = false;
    it->released = true;
  }
}

void Input::pad_connect(int slot, bool connected) {
  if (slot < 0 || slot >= kPadSlots) return;
  // Starting from a blank pad drops held buttons and axis values without giving released edges.
  pads_[slot] = Gamepad{};
  pads_[slot].connected = connected;
}

void Input::pad_button(int slot, int button, bool down) {
  if (slot < 0 || slot >= kPadSlots || button < 0 || button >= kPadButtons) return;
  pads_[slot].buttons[button].set(down);
  if (down) last_source_ = InputSource::Pad;
}

void Input::pad_axis(int slot, double x, double y) {
  if (slot < 0 || slot >= kPadSlots) return;
  pads_[slot].axis_x = std::clamp(x, -1.0, 1.0);
  pads_[slot].axis_y = std::clamp(y, -1.0, 1.0);
  // a stick at rest or brushed inside its dead zone is not play
  if (std::abs(pads_[slot].axis_x) >= kStickInUse || std::abs(pads_[slot].axis_y) >= kStickInUse)
    last_source_ = InputSource::Pad;
}

int Input::first_pad() const {
  for (int i = 0; i < kPadSlots; ++i)
    if (pads_[i].connected) return i;
  return -1;
}

// Takes effect at once: the edge lasts until the next end_frame, the hold until simulate_release.
void Input::simulate_press(Key k) {
  simulated_[idx(k)] = true;
  refresh_key(idx(k));
}

void Input::simulate_release(Key k) {
  simulated_[idx(k)] = false;
  refresh_key(idx(k));
}

int Input::add_touch_area(const Box& area, Key key) {
  return add_touch_area(area, key, (area.left + area.right) / 2, (area.top + area.bottom) / 2);
}

int Input::add_touch_area(const Box& area, Key key, double anchor_x, double anchor_y) {
  // Ids come from a counter that only grows, so a removed area's id is not handed out again.
  areas_.push_back(TouchArea{next_area_id_, area, key, anchor_x, anchor_y});
  return next_area_id_++;
}

void Input::move_touch_area(int id, const Box& area, double anchor_x, double anchor_y) {
  for (TouchArea& a : areas_)
    if (a.id == id) {
      a.area = area;
      a.anchor_x = anchor_x;
      a.anchor_y = anchor_y;
    }
}

void Input::remove_touch_area(int id) {
  std::erase_if(areas_, [id](const TouchArea& a) { return a.id == id; });
}

// Of the areas under a finger, the one whose anchor is nearest; the first
// added wins a tie.
const TouchArea* Input::area_under(const Pointer& p) const {
  const TouchArea* best = nullptr;
  double best_d = 0;
  for (const TouchArea& a : areas_) {
    if (!a.area.contains(p.x, p.y)) continue;
    const double d = std::hypot(p.x - a.anchor_x, p.y - a.anchor_y);
    if (!best || d < best_d) {
      best = &a;
      best_d = d;
    }
  }
  return best;
}

void Input::begin_frame() {
  // Rebuilt from nothing each frame, so a finger sliding from one area to another releases the
  // first key and presses the second in the same frame.
  std::array<bool, kKeyCount> held{};
  for (const auto& p : pointers_)
    if (p.down)
      if (const TouchArea* a = area_under(p)) held[idx(a->key)] = true;
  for (int i = 0; i < kKeyCount; ++i) {
    if (held[i] != area_held_[i]) {
      area_held_[i] = held[i];
      refresh_key(i);
    }
  }
}

void Input::end_frame() {
  for (auto& k : keys_) k.end_frame();
  codes_pressed_.clear();
  for (auto& pad : pads_)
    for (auto& b : pad.buttons) b.end_frame();
  // A lifted pointer stays in the list until here, so game code can read its released flag and
  // last position for one frame.
  std::erase_if(pointers_, [](const Pointer& p) { return !p.down; });
  for (auto& p : pointers_) p.pressed = p.released = false;
}

}  // namespace hopland
