#pragma once
#include "platform/instance.hpp"
#include "roles/strikable.hpp"

namespace hopland {

// A square the player strikes from below. The player's head bump sets
// `breakbrick`; the block reacts in its own next update.
class Block : public Instance, public Strikable {
 public:
  static constexpr double kSize = 64;

  double breakbrick = 0;  // 1: struck from below, reacting this frame
  double mute = 0;        // 1: an empty block bounces without its hit sound

  void create() override;
  void step() override {
    if (breakbrick == 1) react();
  }
  void fields(FieldVisitor& v) override;
  void strike() override { breakbrick = 1; }
  [[nodiscard]] bool struck() const override { return breakbrick == 1; }

 protected:
  virtual void react() = 0;
  // Turns into an empty block at rest in the same place.
  void become_empty();
};

// What every struck block leaves behind. It bounces each time it is struck,
// with a hit sound unless it has just been left by a coin block.
class EmptyBlock final : public Block {
 public:
  static constexpr double kBounceSpeed = 0.4;
  static constexpr int kBounceEndFrame = 4;
  void create() override;
  void step() override;
  void animation_end() override;

 protected:
  void react() override {}
};

}  // namespace hopland
