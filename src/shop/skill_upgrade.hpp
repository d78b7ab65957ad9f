#pragma once
#include <string>

#include "frontend/button.hpp"
#include "platform/instance.hpp"

namespace hopland {

// The upgrade button of one skill ("JUMP", "RUN", "FIRE") on the skills
// page: a tap raises the skill a level at once when the stars cover the
// price (2, 4 ... 12); at level 6 it is 0 and nothing happens.
class Upgrade final : public CommonButton {
 public:
  static constexpr double kStarDx = 70;
  std::string text;
  double level = 0, price = 2;

  void step() override;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override;
  [[nodiscard]] bool takes_input() const override;

 protected:
  void on_create() override;
  void on_release() override;
  [[nodiscard]] std::string fallback_label() const override { return "+"; }

 private:
  void bring_up_to_date();
};

// The skill's name and its level as three star slots (a half star for each
// odd level).
class ShopUpgrade final : public Instance {
 public:
  static constexpr Color kNameColour{36, 9, 4};
  static constexpr double kSlotDx[3] = {100, 175, 250};
  std::string text;
  double level = 0;

  void create() override { frame_speed = 0; }
  void step() override;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override;
};

// The skill's level as the save holds it (0 for an unknown skill name).
[[nodiscard]] double read_skill_level(const Instance& self, const std::string& text);

}  // namespace hopland
