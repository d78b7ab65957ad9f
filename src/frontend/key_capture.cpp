/*
 * Offers each newly pressed key or pad button to the settings panel, which decides whether to take
 * it. An answer and giving up both end in finish, which tells the panel; the instance then removes
 * itself at its next begin_step.
 */
#include "frontend/key_capture.hpp"

#include <algorithm>

#include "core/created_types.hpp"
#include "frontend/settings_panel.hpp"
#include "platform/room.hpp"

namespace hopland {

void KeyCapture::create() { frames_left_ = kGiveUpFrames; }

void KeyCapture::fields(FieldVisitor& v) {
  v.field("action", action);
  v.field("pad", pad);
}

void KeyCapture::finish() {
  done_ = true;
  if (auto* panel = room().first_of<SettingsPanel>()) panel->capture_ended();
}

void KeyCapture::begin_step() {
  if (done_) {
    remove();
    return;
  }
  const Input& in = input();
  const auto chosen =
      static_cast<PlayAction>(std::clamp(static_cast<int>(action), 0, kPlayActionCount - 1));
  auto* panel = room().first_of<SettingsPanel>();
  const bool tapped = std::any_of(in.pointers().begin(), in.pointers().end(),
                                  [](const Pointer& p) { return p.pressed; });
  // The countdown drops once per waiting frame, so from 300 the 300th step gives up. Past this
  // test the panel is known to exist.
  if (!panel || in.back_pressed() || tapped || --frames_left_ <= 0) {
    finish();
    return;
  }
  if (pad == 1) {
    for (int slot = 0; slot < kPadSlots; ++slot) {
      const Gamepad& g = in.pad(slot);
      if (!g.connected) continue;
      for (int b = 0; b < kPadButtons; ++b)
        if (g.buttons[b].pressed && panel->bind_pad(chosen, b)) {
          finish();
          return;
        }
    }
    return;
  }
  // A key the panel refuses does not end the wait; the next one is tried.
  for (KeyCode code : in.codes_pressed())
    if (panel->bind_key(chosen, code)) {
      finish();
      return;
    }
}

// Stays true through the extra frame after finish, until the instance is removed.
bool key_capture_waiting(const Room& room) {
  const auto type = room.game().types().find(created_type::kKeyCapture);
  return type && !room.all_of_type(*type).empty();
}

}  // namespace hopland
