#pragma once
#include "platform/instance.hpp"

namespace hopland {

// StartRoom's one object: clears the advertising counters for this launch
// and moves straight on to the next room (the main menu), without a fade.
class GameStart final : public Instance {
 public:
  void create() override;
  void room_start() override;
  void draw(Canvas&) override {}
};

}  // namespace hopland
