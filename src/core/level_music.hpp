#pragma once
#include "platform/instance.hpp"

namespace hopland {

// Placed in every level room: starts the world's track (or lets it play on)
// and sets up the room's controllers: the opening fade, the frame-skip
// governor and the level's LevelControl.
class LevelMusic final : public Instance {
 public:
  void create() override;
  void draw(Canvas&) override {}
};

}  // namespace hopland
