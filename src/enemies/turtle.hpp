#pragma once
#include "enemies/walker.hpp"

namespace hopland {

// The spiked walker. Its spikes make a stomp useless (it obeys only the
// second kill signal, `dead`) and hurt whoever touches it; an invincible
// player breaks it. Shots, a fall out of the level, the goal and a revival
// still kill it.
class Turtle final : public Walker {
 public:
  using Walker::Walker;
  void create() override;
  void contact(Instance& other) override;

 protected:
  double& kill_signal() override { return dead; }
};

std::unique_ptr<Instance> make_turtle(const WalkerRow& row);

}  // namespace hopland
