#pragma once
#include <string>

#include "platform/instance.hpp"

namespace hopland {

// A hint a level may hold: a panel drops into the middle of the view and
// the play field stops (a still picture of it stays behind the panel, so
// the player sees what the hint is about) until it is tapped; then play
// goes on and the panel flies off upwards. The text is given where the
// level is laid out; under it the panel says how to go on: a tap anywhere,
// a key or a pad button.
class HintPanel final : public Instance {
 public:
  static constexpr int kFreezeCountdown = 0;
  static constexpr double kEase = 0.15;
  static constexpr double kLeaveAcceleration = 5;
  static constexpr double kGoneAbove = -750;  // on the reference screen
  static constexpr Color kTextColour{36, 9, 4};
  static constexpr const char* kGoOn = "TAP TO CONTINUE";

  std::string text;
  double close = 0;     // 1 once tapped
  double activate = 0;  // 1 once play was switched on again

  void create() override;
  void countdown(int index) override;
  void touch_press(const Pointer& pointer) override;
  void step() override;
  [[nodiscard]] bool dismissed_by_keys() const;
  [[nodiscard]] bool tapped_anywhere() const;
  void end_step() override;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override;

  [[nodiscard]] double target_y() const { return target_; }

 private:
  double target_ = 0;
  int shown = 0;  // frames since it came in, up to the moment a tap anywhere counts
};

// Where a hint is needed: an invisible spot in the level that brings in
// its HintPanel, with its `text`, when the player first reaches it.
class HintSpot final : public Instance {
 public:
  std::string text;

  void step() override;
  void fields(FieldVisitor& v) override { v.field("text", text); }
};

}  // namespace hopland
