#pragma once
#include "platform/instance.hpp"

namespace hopland {

// Made by the player when a level starts: reads the control layout from
// the save, puts that layout's on-screen objects and their touch areas on
// the screen, adds the pause icon and its area, and goes. The layout thus
// changes only when a level starts.
class TouchControlsSpawner final : public Instance {
 public:
  void create() override;
  void draw(Canvas&) override {}
};

}  // namespace hopland
