#pragma once
#include <string_view>

#include "platform/geometry.hpp"
#include "roles/enemy.hpp"

namespace hopland {

// Something an enemy throws. It is aimed once, at where the player stands
// when it is thrown, and then flies by its own motion without homing in. It
// hurts through the player's own enemy contact rule; its hit points and
// kill signal are carried but never read, so stomps and shots leave it be.
class Projectile : public Enemy {
 public:
  static constexpr int kRemovalCountdown = 0;
  static constexpr double kFrameSpeed = 0.33;
  static constexpr double kScale = 0.5;  // drawn at the enemies' half size
  static constexpr double kAimSpeed = 8;

  void create() override;
  // One the level places may be built before the player: it takes aim once
  // the whole room stands.
  void room_start() override;
  void countdown(int index) override;
  void contact(Instance& other) override;

  // The thrower's facing: the art is mirrored to face the way it faces.
  void face(double dir);

 protected:
  struct Look {
    std::string_view sprite;
    double hp;
    int lifetime;      // frames until it is removed (the dynamite's fuse)
    int after_touch;   // removal timer while on the player; 0 leaves the timer alone
    Box fallback_box;  // the body while the art is missing, art units around the origin
  };
  [[nodiscard]] virtual Look look() const = 0;
  // Sets off towards the player; the straight missiles fly at 8 px a frame.
  virtual void aim();
  bool aimed_ = false;
  // The removal timer ran out.
  virtual void expire() { remove(); }
  // It met terrain.
  virtual void hit_terrain(Instance& terrain) { remove(); }

  // Speed `speed` towards (tx, ty), or standing still with no player.
  void head_for(double tx, double ty, double speed);
};

class Snowball final : public Projectile {
 protected:
  [[nodiscard]] Look look() const override { return {"snowball", 10, 90, 5, {-24, -24, 24, 24}}; }
};

class Rock final : public Projectile {
 protected:
  [[nodiscard]] Look look() const override { return {"rock", 10, 90, 5, {-24, -24, 24, 24}}; }
};

// Lobbed high at the player: it rises towards a point far above the player,
// falls back under gravity and blows up where it lands, or when its fuse
// runs out in the air.
class Dynamite final : public Projectile {
 public:
  static constexpr double kAimAbove = 500;
  static constexpr int kSlowest = 10, kFastest = 14;
  static constexpr double kGravity = 0.3;

 protected:
  [[nodiscard]] Look look() const override { return {"dynamite", 3, 300, 0, {-16, -28, 16, 28}}; }
  void aim() override;
  void expire() override { explode(); }
  void hit_terrain(Instance&) override { explode(); }

 private:
  void explode();
  bool exploded_ = false;
};

// A fireball that a level places: it flies at the player, bounces off
// terrain (at most once every five frames) and leaves a spark when it goes.
class AlienFireball final : public Projectile {
 public:
  static constexpr int kBounceCountdown = 1;
  static constexpr int kBounceRest = 5;
  static constexpr double kLevelBand = 32;  // terrain this far above or below is a floor or ceiling

  double bounce = 0;

  void create() override;
  void countdown(int index) override;
  void destroyed() override;
  void fields(FieldVisitor& v) override;

 protected:
  [[nodiscard]] Look look() const override {
    return {"alien_fireball", 1, 200, 10, {-24, -24, 24, 24}};
  }
  void hit_terrain(Instance& terrain) override;
};

// The blast of a dynamite stick: it stays where the stick was, bangs once
// and is gone when its animation ends.
class Explosion final : public Instance {
 public:
  static constexpr double kFrameSpeed = 0.4;
  void create() override;
  void animation_end() override { remove(); }
};

}  // namespace hopland
