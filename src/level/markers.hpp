#pragma once
#include "platform/instance.hpp"

namespace hopland {

// Invisible markers placed by level layouts. A Checkpoint is where a revived
// player starts; a Turnaround is where moving platforms and saws reverse.
// Neither acts; other objects look for them by kind. A marker placed as a
// point gets a box of one tile, so that something can run into it.
class Marker : public Instance {
 public:
  void create() override;
  void draw(Canvas&) override {}
};

class Checkpoint final : public Marker {};
class Turnaround final : public Marker {};

}  // namespace hopland
