/*
 * Translates SDL keyboard, mouse, touch and gamepad events into calls on the game's input object.
 * handle() picks a helper by event type, and the helper turns SDL's ids, positions and axis values
 * into key codes, slots and view units. What passes its checks goes to the recording, if there is
 * one, and then to the game. State kept between events gives later ones their meaning: the slot a
 * pad holds, the pointer a finger became, whether the mouse button is down. So a mouse or finger
 * motion or release counts only after its press was seen.
 */
#include "platform/sdl/sdl_input_feeder.hpp"

#include <algorithm>

namespace hopland {

namespace {
constexpr int kMousePointer = 0;
}  // namespace

// By the key's meaning in the keyboard's layout (the key labelled Z is Z),
// as its label is what the settings screen shows.
std::optional<KeyCode> game_key(SDL_Keycode sym) {
  // Plain offsets, so KeyCode must keep A to Z in one unbroken run, as SDL does: SDLK_c is SDLK_a
  // + 2 and becomes A + 2. The digits and function keys below rely on the same.
  if (sym >= SDLK_a && sym <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
  if (sym >= SDLK_1 && sym <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Num1) + (sym - SDLK_1));
  if (sym >= SDLK_F1 && sym <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
  // Keys outside those runs are matched one by one. Zero is here because SDLK_0 comes before
  // SDLK_1, outside the range tested above.
  switch (sym) {
    case SDLK_0:
      return KeyCode::Num0;
    case SDLK_LEFT:
      return KeyCode::Left;
    case SDLK_RIGHT:
      return KeyCode::Right;
    case SDLK_UP:
      return KeyCode::Up;
    case SDLK_DOWN:
      return KeyCode::Down;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
      return KeyCode::Enter;
    case SDLK_KP_ENTER:
      return KeyCode::KeypadEnter;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_AC_BACK:
      return KeyCode::Back;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftCtrl;
    case SDLK_RCTRL:
      return KeyCode::RightCtrl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    case SDLK_MINUS:
      return KeyCode::Minus;
    case SDLK_EQUALS:
      return KeyCode::Equals;
    case SDLK_LEFTBRACKET:
      return KeyCode::LeftBracket;
    case SDLK_RIGHTBRACKET:
      return KeyCode::RightBracket;
    case SDLK_BACKSLASH:
      return KeyCode::Backslash;
    case SDLK_SEMICOLON:
      return KeyCode::Semicolon;
    case SDLK_QUOTE:
      return KeyCode::Apostrophe;
    case SDLK_BACKQUOTE:
      return KeyCode::Grave;
    case SDLK_COMMA:
      return KeyCode::Comma;
    case SDLK_PERIOD:
      return KeyCode::Period;
    case SDLK_SLASH:
      return KeyCode::Slash;
    case SDLK_INSERT:
      return KeyCode::Insert;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    default:
      return std::nullopt;
  }
}

SdlInputFeeder::SdlInputFeeder(FrameSource& game, InputScriptWriter* recording)
    : game_(&game), recording_(recording) {
  // Zero is a valid SDL instance id, so the array's zeroed start would not do as a mark for an
  // empty slot.
  pad_ids_.fill(-1);
}

void SdlInputFeeder::handle(const SDL_Event& e, const PointerMapping& m) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      key(e.key);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      pad_added(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      pad_removed(e.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      pad_button(e.cbutton);
      break;
    case SDL_CONTROLLERAXISMOTION:
      pad_axis(e.caxis);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Fingers arrive as their own events; their mouse echo would be a
      // second pointer.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouse_down_ = true;
      pointer(kMousePointer, e.button.x, e.button.y, PointerAction::Down, m);
      break;
    case SDL_MOUSEMOTION:
      // Without a held left button a motion is mere hovering, and the game gets no Move for it.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) break;
      pointer(kMousePointer, e.motion.x, e.motion.y, PointerAction::Move, m);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      // A release whose press was never taken is dropped, so the game gets no Up without a Down.
      if (!mouse_down_) break;
      mouse_down_ = false;
      pointer(kMousePointer, e.button.x, e.button.y, PointerAction::Up, m);
      break;
    case SDL_FINGERDOWN: {
      // The lowest free id from 1 up, so ids stay small and are reused.
      int id = 1;
      // With pointers 1 and 3 held, the next finger becomes 2.
      while (std::any_of(fingers_.begin(), fingers_.end(),
                         [id](const auto& f) { return f.second == id; }))
        ++id;
      fingers_[e.tfinger.fingerId] = id;
      // SDL gives touch positions as fractions of the window, unlike the mouse's window
      // coordinates: 0.5 in a window 800 wide is 400.
      pointer(id, e.tfinger.x * m.window_w, e.tfinger.y * m.window_h, PointerAction::Down, m);
      break;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      auto it = fingers_.find(e.tfinger.fingerId);
      if (it == fingers_.end()) break;
      const bool up = e.type == SDL_FINGERUP;
      pointer(it->second, e.tfinger.x * m.window_w, e.tfinger.y * m.window_h,
              up ? PointerAction::Up : PointerAction::Move, m);
      // The id is freed only after the Up has gone out under it; the next finger down may then
      // take it.
      if (up) fingers_.erase(it);
      break;
    }
    default:
      break;
  }
}

void SdlInputFeeder::key(const SDL_KeyboardEvent& e) {
  if (e.repeat) return;  // the game counts presses, not the keyboard's repeat
  const auto k = game_key(e.keysym.sym);
  if (!k) return;
  const bool down = e.type == SDL_KEYDOWN;
  if (recording_) recording_->key(frame(), *k, down);
  game_->input().keyboard_event(*k, down);
}

int SdlInputFeeder::slot_of(SDL_JoystickID id) const {
  // The test for an open pad matters: SDL reports a bad device as -1, which would otherwise match
  // the id of an empty slot.
  for (int i = 0; i < kPadSlots; ++i)
    if (pads_[i] && pad_ids_[i] == id) return i;
  return -1;
}

// SDL's added event carries a device index, while the removed, button and axis events carry an
// instance id. The index serves only to look up and open the pad; the instance id is what gets
// stored.
void SdlInputFeeder::pad_added(int device_index) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
  if (slot_of(id) >= 0) return;  // already open
  auto free = std::find_if(pads_.begin(), pads_.end(), [](const auto& p) { return !p; });
  if (free == pads_.end()) return;  // four pads are all the game looks at
  ControllerPtr pad(SDL_GameControllerOpen(device_index));
  // Nothing has been stored yet, so a pad that fails to open leaves its slot free.
  if (!pad) return;
  const int slot = static_cast<int>(free - pads_.begin());
  pad_ids_[slot] = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get()));
  pads_[slot] = std::move(pad);
  // The slot may have had another pad before, whose last stick position must not carry over.
  axis_x_[slot] = axis_y_[slot] = 0;
  if (recording_) recording_->pad_connect(frame(), slot, true);
  game_->input().pad_connect(slot, true);
}

void SdlInputFeeder::pad_removed(SDL_JoystickID id) {
  const int slot = slot_of(id);
  if (slot < 0) return;
  pads_[slot].reset();
  pad_ids_[slot] = -1;
  if (recording_) recording_->pad_connect(frame(), slot, false);
  game_->input().pad_connect(slot, false);
}

void SdlInputFeeder::pad_button(const SDL_ControllerButtonEvent& e) {
  const int slot = slot_of(e.which);
  if (slot < 0 || e.button >= kPadButtons) return;
  const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
  if (recording_) recording_->pad_button(frame(), slot, e.button, down);
  game_->input().pad_button(slot, e.button, down);
}

void SdlInputFeeder::pad_axis(const SDL_ControllerAxisEvent& e) {
  const int slot = slot_of(e.which);
  if (slot < 0) return;
  // SDL's range is lopsided: -32768 / 32767 falls just below -1 and is clamped. Both -32768 and
  // -32767 thus give -1, and the second of them in a row is dropped as unchanged.
  const double v = std::clamp(e.value / 32767.0, -1.0, 1.0);
  if (e.axis == SDL_CONTROLLER_AXIS_LEFTX) {
    if (v == axis_x_[slot]) return;
    axis_x_[slot] = v;
    // Scripts hold the horizontal value only: it is all the game steers by.
    if (recording_) recording_->pad_axis(frame(), slot, v);
  } else if (e.axis == SDL_CONTROLLER_AXIS_LEFTY) {
    if (v == axis_y_[slot]) return;
    axis_y_[slot] = v;
  } else {
    return;
  }
  // An SDL event brings one axis, but the game takes both, so the other comes from its last stored
  // value.
  game_->input().pad_axis(slot, axis_x_[slot], axis_y_[slot]);
}

void SdlInputFeeder::pointer(int id, double wx, double wy, PointerAction action,
                             const PointerMapping& m) {
  // The recording gets the converted position, so its numbers are view units and not window
  // pixels.
  const double x = m.box.to_units_x(wx, m.view_w);
  const double y = m.box.to_units_y(wy, m.view_h);
  if (recording_) recording_->pointer(frame(), x, y, action, id);
  // the mouse is pointer 0; fingers count from 1
  game_->input().pointer_event(id, x, y, action == PointerAction::Down, action == PointerAction::Up,
                               /*finger*/ id != kMousePointer);
}

}  // namespace hopland
