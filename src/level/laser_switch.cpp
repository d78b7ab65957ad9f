#include "level/laser_switch.hpp"

#include <cmath>
#include <limits>

#include "core/created_types.hpp"
#include "platform/room.hpp"

namespace hopland {

namespace {
constexpr double kPressedFrame = 1;
}

void DeactivateLaser::create() {
  frame = 0;
  frame_speed = 0;
  contact_kinds = bit(Kind::Player);
}

void DeactivateLaser::contact(Instance&) {
  frame = kPressedFrame;
  clear_one(created_type::kLaser);
  clear_one(created_type::kLaserCrash);
}

void DeactivateLaser::clear_one(const char* type) {
  const auto id = game().types().find(type);
  if (!id) return;
  // Switched-off and removed lasers take no part, as in every query; the
  // list is in creation order, so its front is the first-placed laser.
  const std::vector<Instance*> lasers = room().all_of_type(*id);
  if (lasers.empty() || !(lasers.front()->x - kReach < x)) return;
  Instance* nearest = nullptr;
  double best = std::numeric_limits<double>::infinity();
  for (Instance* l : lasers) {
    const double d = std::hypot(l->x - x, l->y - y);
    if (d < best) {  // a tie keeps the earlier one
      best = d;
      nearest = l;
    }
  }
  // Distances that cannot be compared (a position gone to NaN) leave none
  // nearest: then nothing is cleared.
  if (nearest) nearest->remove();
}

}  // namespace hopland
