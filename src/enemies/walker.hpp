#pragma once
#include <string>

#include "enemies/walker_row.hpp"
#include "roles/enemy.hpp"

namespace hopland {

// A creature that patrols the ground: it walks the way it heads, turns back
// at drops deeper than its probe, hops down shallower ones and over walls it
// can clear, and dies when its hit points run out, when something kills it
// or when it falls out of the level. Every walker type runs this one step
// with the constants of its row.
class Walker : public Enemy {
 public:
  static constexpr double kFreezeDistance = 1000;  // farther from the player, it stops steering
  static constexpr double kMaxFall = 15;
  static constexpr double kBlockPop = -5;   // thrown up by a block struck under its feet
  static constexpr double kLedgeProbe = 8;  // the point ahead of the feet that must be ground
  static constexpr double kScanAhead = 16;  // the column scanned for ground below a ledge
  static constexpr double kScanStep = 8;

  explicit Walker(const WalkerRow& row) : row_(&row) {}

  double walksp = 0, truesp = 0, jumpsp = 0, grav = 0.8, accel = 0.15, animsp = 0.15;
  double motionspd = 0, grounded = 0, dir = -1;
  std::string spriteidle, spriterun, spritejump, spritedead;

  void create() override;
  void step() override { walk(); }
  void fields(FieldVisitor& v) override;
  [[nodiscard]] std::optional<bool> on_ground() const override { return grounded == 1; }

  [[nodiscard]] const WalkerRow& row() const { return *row_; }
  // The animation shown now (its sprite name), whether or not the art exists.
  [[nodiscard]] const std::string& shown() const { return shown_; }

 protected:
  enum class Intent { None, Left, Right };

  // The walker step: turning at ledges and walls, steering, the moves
  // sideways and down, the picture, and dying, in that order.
  void walk();

  // The rules, for walking families that put them together in an order of
  // their own (flyers, the pet).
  void ledge_rule();
  void wall_rule();
  void falling_wall_rule();
  void bumped_block();
  Intent intent(double freeze_distance);
  void accelerate(Intent intent);
  void speed_and_facing(Intent intent);
  void collide_horizontally();
  void ceiling();
  void land();
  void move_vertically();
  void animate();
  void death_triggers();
  bool die_if_due();  // true when the walker has just been removed

  // Whether ground lies in the column ahead within `depth` below the feet.
  [[nodiscard]] bool ground_ahead_within(double depth) const;
  [[nodiscard]] bool ground_under_next_step() const;
  void show(const std::string& animation);
  void face(double sign);

  // Where the variants differ.
  virtual double& kill_signal() { return death; }
  [[nodiscard]] virtual bool bumps_ceiling() const { return true; }
  [[nodiscard]] virtual Kind lands_on() const { return Kind::Solid; }
  [[nodiscard]] virtual bool dies_below_room() const { return true; }
  // Runs once the picture has followed the move, before the death steps.
  virtual void after_animating() {}

 private:
  void set_body();
  const WalkerRow* row_;
  std::string shown_;
};

}  // namespace hopland
