#pragma once
#include "core/created_types.hpp"
#include "platform/instance.hpp"

namespace hopland {

// The mole digs through the ground in a cycle of four forms: it surfaces at
// a random spot near where it went down, looks about, throws a rock at the
// player and digs in again. Nothing kills it; it is gone only when it
// surfaces where there is no ground. It is not of the Enemy kind.
class MoleForm : public Instance {
 public:
  static constexpr double kFrameSpeed = 0.2;
  static constexpr double kScale = 0.5;  // drawn at the enemies' half size

  double hp = 1, dir = -1;

  void create() override;
  void animation_end() override;
  void fields(FieldVisitor& v) override;

 protected:
  [[nodiscard]] virtual const char* art() const = 0;
  [[nodiscard]] virtual const char* next_form() const = 0;

 private:
  bool changed_ = false;
};

class MoleAppear final : public MoleForm {
 public:
  static constexpr int kWander = 400;          // surfaces up to this far from where it dug in
  static constexpr double kGroundLook = -160;  // where its ground test looks, beside it

  void create() override;
  void step() override;

 protected:
  [[nodiscard]] const char* art() const override { return "mole_appear"; }
  [[nodiscard]] const char* next_form() const override { return created_type::kMoleIdle; }
};

class MoleIdle final : public MoleForm {
 protected:
  [[nodiscard]] const char* art() const override { return "mole_idle"; }
  [[nodiscard]] const char* next_form() const override { return created_type::kMoleAttack; }
};

class MoleAttack final : public MoleForm {
 public:
  static constexpr int kThrowFrame = 5;
  static constexpr double kThrowDx = 10, kThrowDy = -95;

  void create() override;
  void step() override;

 protected:
  [[nodiscard]] const char* art() const override { return "mole_attack"; }
  [[nodiscard]] const char* next_form() const override { return created_type::kMoleDig; }
};

class MoleDig final : public MoleForm {
 protected:
  [[nodiscard]] const char* art() const override { return "mole_dig"; }
  [[nodiscard]] const char* next_form() const override { return created_type::kMoleAppear; }
};

}  // namespace hopland
