#pragma once
#include "platform/instance.hpp"

namespace hopland {

// What both sound toggles share: `mute` starts from the save, sets the
// master volume every frame, shows frame 0 when muted and frame 1 when sound
// is on, and a touch flips it and saves it at once.
class MuteToggle : public Instance {
 public:
  double mute = 0;

  static constexpr int kMutedFrame = 0;
  static constexpr int kSoundFrame = 1;

  void create() override;
  void step() override;
  void touch_press(const Pointer& pointer) override;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override { v.field("mute", mute); }
};

}  // namespace hopland
