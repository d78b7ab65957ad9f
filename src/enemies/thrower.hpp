#pragma once
#include <span>
#include <string_view>

#include "platform/geometry.hpp"
#include "roles/enemy.hpp"

namespace hopland {

// Rules the stationary enemies share (throwers, the plant, the mole).

// Turns `dir` towards the player (when there is one) and draws the art that
// way at `scale`.
void face_the_player(Instance& self, double& dir, double scale);

// Everything that sets one thrower apart from the other.
struct ThrowerRow {
  std::string_view type;
  double hp;
  int first_throw_min;  // the first throw comes after min + a whole number in [0, range]
  int first_throw_range;
  int throw_interval;
  std::string_view projectile;
  double throw_dx, throw_dy;     // where the projectile appears, dx mirrored by the facing
  int projectile_frame;          // the animation frame that lets go of it
  int idle_frame;                // the animation frame that ends the throw
  bool frames_of_any_animation;  // the frame tests also count the idle animation's frames
  std::string_view sprite_idle, sprite_throw;
  std::string_view death_form;
  Box fallback_box;  // the body while the art is missing, art units from the feet
};

// The thrower types, one row each.
std::span<const ThrowerRow> thrower_table();

// An enemy that stands in one place, faces the player and throws something
// at it every so often. Shots wear it down and a stomp kills it; it then
// turns into its death form.
class Thrower final : public Enemy {
 public:
  static constexpr int kThrowCountdown = 0;
  static constexpr double kFrameSpeed = 0.2;
  static constexpr double kScale = 0.5;  // enemy art is drawn at half size

  explicit Thrower(const ThrowerRow& row) : row_(&row) {}

  double dir = 1;

  void create() override;
  void countdown(int index) override;
  void step() override;
  void fields(FieldVisitor& v) override;

  [[nodiscard]] const ThrowerRow& row() const { return *row_; }

 private:
  [[nodiscard]] bool at_frame(int n) const;
  void throw_projectile();
  const ThrowerRow* row_;
};

// What a snowman leaves: it crumbles once and is gone.
class SnowmanDeath final : public Instance {
 public:
  static constexpr double kFrameSpeed = 0.2;
  void create() override;
  void animation_end() override { remove(); }
};

// What a miner leaves: it lies where it fell until the level ends.
class MinerDeath final : public Instance {
 public:
  void create() override;
  void animation_end() override;
};

}  // namespace hopland
