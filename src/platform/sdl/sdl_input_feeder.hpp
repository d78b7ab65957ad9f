#pragma once
#include <SDL.h>

#include <array>
#include <map>
#include <optional>

#include "platform/frame_source.hpp"
#include "platform/input.hpp"
#include "platform/input_script_writer.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace hopland {

// How window coordinates become screen-layer units: through the letterbox
// of the port in the window, scaled to the view's size.
struct PointerMapping {
  Letterbox box;  // in window coordinates
  double view_w = 0, view_h = 0;
  int window_w = 0, window_h = 0;
};

// The keyboard key of the game for an SDL key, if the game reads it.
std::optional<KeyCode> game_key(SDL_Keycode sym);

// Turns SDL events into the game's input (keys, gamepads in slots 0 to 3,
// the mouse as pointer 0 and fingers as pointers 1 and up), and writes each
// event it feeds to the recording, stamped with the frame it takes effect in.
class SdlInputFeeder {
 public:
  SdlInputFeeder(FrameSource& game, InputScriptWriter* recording);
  SdlInputFeeder(const SdlInputFeeder&) = delete;
  SdlInputFeeder& operator=(const SdlInputFeeder&) = delete;

  void handle(const SDL_Event& event, const PointerMapping& mapping);

 private:
  void key(const SDL_KeyboardEvent& e);
  void pad_added(int device_index);
  void pad_removed(SDL_JoystickID id);
  void pad_button(const SDL_ControllerButtonEvent& e);
  void pad_axis(const SDL_ControllerAxisEvent& e);
  void pointer(int id, double wx, double wy, PointerAction action, const PointerMapping& m);
  [[nodiscard]] int slot_of(SDL_JoystickID id) const;
  [[nodiscard]] long frame() const { return game_->frame_number(); }

  FrameSource* game_;
  InputScriptWriter* recording_;
  std::array<ControllerPtr, kPadSlots> pads_{};
  std::array<SDL_JoystickID, kPadSlots> pad_ids_{};
  std::array<double, kPadSlots> axis_x_{}, axis_y_{};
  bool mouse_down_ = false;
  std::map<SDL_FingerID, int> fingers_;  // SDL's finger to the game's pointer id
};

}  // namespace hopland
