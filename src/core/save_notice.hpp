#pragma once
#include "platform/instance.hpp"

namespace hopland {

// A small line at the foot of the screen while progress cannot be saved (a
// full or read-only disk, a save that cannot be read). It stays in the
// middle of the view so that no region switch-off reaches it, and goes as
// soon as a save works again.
class SaveNotice final : public Instance {
 public:
  static constexpr const char* kText = "Progress cannot be saved";

  void create() override;
  void end_step() override;
  void draw_screen(Canvas& canvas) override;
};

}  // namespace hopland
