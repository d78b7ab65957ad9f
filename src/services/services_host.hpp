#pragma once
#include "platform/instance.hpp"

namespace hopland {

// Stands in every room (start-up adds one to each room as it is built) and
// keeps the outside services' time going: the local advertising network's
// loads advance by one frame of the room speed each frame, and a modal panel
// that opened while the room was being built gets its screen. It covers the
// view so that the room's activity window never switches it off.
class ServicesHost final : public Instance {
 public:
  void create() override;
  void begin_step() override;
  void end_step() override;
  void draw(Canvas&) override {}

 private:
  void cover_view();
};

}  // namespace hopland
