#pragma once
#include "platform/control_bindings.hpp"
#include "platform/instance.hpp"

namespace hopland {

class Room;
class SettingsPanel;

// Waits for the key (or pad button) that the player gives an action on the
// settings screen. While it waits no button of the room takes a touch or a
// key, so the arrows, Enter and the pad's buttons can be bound like any
// other. Escape, the back key, a tap anywhere or five seconds without a key
// give up and leave the binding as it was. It stays one frame after it has
// its answer, so the key it took does not also press a button.
class KeyCapture final : public Instance {
 public:
  static constexpr int kGiveUpFrames = 300;

  double action = 0;  // the PlayAction, as a number
  double pad = 0;     // 1: a pad button, 0: a keyboard key

  void create() override;
  void begin_step() override;
  void draw(Canvas&) override {}
  void fields(FieldVisitor& v) override;

 private:
  void finish();
  bool done_ = false;
  int frames_left_ = kGiveUpFrames;
};

// Whether a KeyCapture waits in the room (the buttons ask it first).
[[nodiscard]] bool key_capture_waiting(const Room& room);

}  // namespace hopland
