#pragma once
#include "platform/instance.hpp"

namespace hopland {

// The coin balance with a turning coin: on every shop page but the skills
// page, and wherever it stands outside the shop.
class CoinCounter final : public Instance {
 public:
  static constexpr double kFrameSpeed = 0.25;
  double money = 0;
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override { v.field("money", money); }
  [[nodiscard]] bool shown() const;
};

// The star balance with a still star, only on the skills page.
class StarCounter final : public Instance {
 public:
  double stars = 0;
  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override { v.field("stars", stars); }
  [[nodiscard]] bool shown() const;
};

}  // namespace hopland
