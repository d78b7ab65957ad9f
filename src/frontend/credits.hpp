#pragma once
#include "platform/instance.hpp"

namespace hopland {

// The credits block: the heading centred at the top of the room and the six
// worlds' music attributions, two lines each, from where it stands downwards.
class Credits final : public Instance {
 public:
  static constexpr double kTitleTop = 30;
  static constexpr double kLineSpacing = 80;  // from one attribution to the next
  static constexpr double kTextScale = 0.75;

  void draw(Canvas& canvas) override;
};

}  // namespace hopland
