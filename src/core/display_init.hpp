#pragma once
#include "platform/instance.hpp"

namespace hopland {

// Placed in a room's layout: on a phone or tablet it sets the device up and
// fits this room's view to the display. Elsewhere the layout's view stands.
class DisplayInit final : public Instance {
 public:
  void create() override;
  void draw(Canvas&) override {}
};

}  // namespace hopland
