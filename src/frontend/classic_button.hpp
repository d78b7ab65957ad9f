#pragma once
#include "frontend/button.hpp"

namespace hopland {

// The main menu's way into classic mode. With no run under way it opens
// the menu of the last world played; with one, it resumes it: at the
// world's menu when the run has not passed its first level (so the go
// button starts it afresh with two lives), else straight in the level.
class ClassicButton final : public CommonButton {
 public:
  double classic = 0;     // "classic" as read at creation
  double last_world = 1;  // "last world" as read at creation

  // The room a release leads to, or "" when it leads nowhere. A run with
  // "classic level" outside 1..30 goes nowhere.
  [[nodiscard]] static std::string target_room(double classic, double last_world,
                                               double classic_level);

  void fields(FieldVisitor& v) override;

 protected:
  void on_create() override;
  void on_release() override;
  [[nodiscard]] std::string fallback_label() const override { return "CLASSIC"; }
};

}  // namespace hopland
