#pragma once
#include "core/mute_toggle.hpp"

namespace hopland {

// The sound toggle beside the pause menu: it drops in from above the view
// with the pause panel and, once play resumes, flies off upwards.
class Mute final : public MuteToggle {
 public:
  static constexpr double kOffsetX = 100;
  static constexpr double kOffsetY = 100;
  static constexpr double kEase = 0.15;
  static constexpr double kLeaveAcceleration = 5;
  static constexpr double kGoneAbove = -1000;

  void create() override;
  void step() override;
  void end_step() override;
  // Where it rests and how large it is, when the panel it comes with says so.
  void place(double at_x, double rest_y, double scale);

 private:
  double rest_y_ = 0;
};

}  // namespace hopland
