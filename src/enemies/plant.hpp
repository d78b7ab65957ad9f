#pragma once
#include "enemies/walker.hpp"

namespace hopland {

// The plant: it stands in one place facing the player, bites whoever
// touches it, and every 180 frames of quiet sinks into the ground and comes
// back. Four forms, one per stage, each changing into the next in place. It
// is not of the Enemy kind: its forms meet the player and the player's shots
// with rules of their own (a single shot kills it, a stomp does nothing).
class PlantIdle final : public Walker {
 public:
  static constexpr int kHideCountdown = 0;
  static constexpr int kHideAfter = 180;

  PlantIdle();
  void create() override;
  void countdown(int index) override;
  void contact(Instance& other) override;

 private:
  void after_animating() override;
  bool changed_ = false;  // one change of form per frame
};

// The bite: hurts the player on every frame of contact (its damaged period
// limits the hits), dies from a shot or an invincible player, and turns back
// into the idle plant when the bite's animation ends.
class PlantAttack final : public Instance {
 public:
  static constexpr double kFrameSpeed = 0.3;

  double hp = 5, death = 0, dir = -1;

  void create() override;
  void step() override;
  void contact(Instance& other) override;
  void animation_end() override;
  void fields(FieldVisitor& v) override;

 private:
  bool gone_ = false;
};

// The retreat: it sinks out of sight, holds its hidden frame for 120 frames
// and comes back up. A shot that meets it is stopped and does nothing else.
class PlantHide final : public Instance {
 public:
  static constexpr double kFrameSpeed = 0.2;
  static constexpr int kHiddenFrame = 7;
  static constexpr int kHiddenCountdown = 1;
  static constexpr int kHiddenFor = 120;

  double change = 0;  // 1 once the hidden wait has started
  double dir = -1;

  void create() override;
  void countdown(int index) override;
  void contact(Instance& other) override;
  void animation_end() override;
  void fields(FieldVisitor& v) override;
};

// The return: a shot that meets it is stopped and scores, and the plant is
// idle again when it is all the way up.
class PlantAppear final : public Instance {
 public:
  static constexpr double kFrameSpeed = 0.2;

  double dir = -1;

  void create() override;
  void contact(Instance& other) override;
  void animation_end() override;
  void fields(FieldVisitor& v) override { v.field("dir", dir); }
};

// The one body of every plant form, so that a bite or a retreat never moves
// the box the shots and the player meet.
void set_plant_body(Instance& plant);

}  // namespace hopland
