#pragma once
#include "platform/instance.hpp"

namespace hopland {

// Placed in the menu rooms: the menu loop plays on through them all.
class MenuMusic final : public Instance {
 public:
  void create() override;
  void draw(Canvas&) override {}
};

}  // namespace hopland
