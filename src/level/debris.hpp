#pragma once
#include "platform/instance.hpp"

namespace hopland {

// A piece of a shattered brick: it flies up and falls out of the room,
// touching nothing. BrokenBlock is a brick's, BrokenBlock2 a hard brick's.
class BrokenBlock : public Instance {
 public:
  static constexpr double kGravity = 0.6;
  static constexpr double kGoneBelow = 50;  // below the room's bottom edge
  void create() override;
  void step() override;
};

class BrokenBlock2 final : public BrokenBlock {};

// Breaks a block into four pieces at its position, one per frame of the
// debris art, flying apart at four horizontal speeds.
void shatter(Instance& block, const char* debris_type);

}  // namespace hopland
