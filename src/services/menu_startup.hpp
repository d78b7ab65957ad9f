#pragma once
#include "platform/instance.hpp"

namespace hopland {

// The menu room's start-up, which the menu room's layout places: every time
// the room is entered it seeds the random generator from the clock and
// prepares the advertising service (nothing before the consent question has
// been answered).
class MenuStartup final : public Instance {
 public:
  void room_start() override;
  void draw(Canvas&) override {}
};

}  // namespace hopland
