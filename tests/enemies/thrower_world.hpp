#pragma once
// A world for the throwers, the plant, the mole and the pet: the enemy world
// with their types, the player's real shot, and a stand-in player that takes
// hits and bounces as the player does (its damaged period ends on the
// player's own countdown) and keeps still otherwise.
#include <cstdint>
#include <string>
#include <vector>

#include "enemies/register_thrower_types.hpp"
#include "enemy_world.hpp"
#include "platform/random.hpp"
#include "player/register_player_shot_types.hpp"
#include "roles/hurtable.hpp"
#include "roles/steered.hpp"

namespace hopland::test {

class Victim final : public Instance, public Hurtable, public Steered {
 public:
  double hp = 3, damaged = 0, invincible = 0, shoot = 1, jumpsp = -25, vsp = 0, thrown = 0,
         grounded = 1;
  void create() override { local_box = Box{-16, -100, 16, 0}; }
  void take_hit() override {
    if (damaged != 0 || invincible != 0) return;
    hp -= 1;
    shoot = 0;
    damaged = 1;
    set_countdown(Player::kDamageCountdown, Player::kHitImmunityFrames);
  }
  void bounce(double up) override {
    vsp = up;
    thrown = 1;
  }
  void kill() override {}
  [[nodiscard]] bool is_invincible() const override { return invincible != 0; }
  [[nodiscard]] double jump_speed() const override { return jumpsp; }
  void stop_control() override {}
  [[nodiscard]] Power power() const override { return {hp, shoot}; }
  [[nodiscard]] bool rising() const override { return grounded == 0 && vsp < 0; }
  void countdown(int index) override {
    if (index == Player::kDamageCountdown) damaged = 0;
  }
  void fields(FieldVisitor& v) override {
    v.field("hp", hp);
    v.field("damaged", damaged);
    v.field("invincible", invincible);
    v.field("shoot", shoot);
    v.field("jumpsp", jumpsp);
    v.field("vsp", vsp);
    v.field("thrown", thrown);
    v.field("grounded", grounded);
  }
};

inline void register_thrower_world(TypeRegistry& t) {
  register_marker_types(t);
  register_level_types(t);
  register_player_shot_types(t);
  register_enemy_types(t);
  register_thrower_types(t);
  t.add<Victim>("Victim", Kind::Player);
  t.add<Onlooker>("Onlooker", Kind::Player);
}

class ThrowerWorld {
 public:
  ThrowerWorld() : game_(register_thrower_world, built_art()) {}

  Room& start(std::vector<PlacedObject> objects, std::uint64_t seed = 1, double w = 3000,
              double h = 1000) {
    game_.game().random().reseed(seed);
    return game_.start(layout(w, h, std::move(objects)));
  }
  void frames(int n) { game_.frames(n); }
  Room& room() { return game_.room(); }
  TestGame& game() { return game_; }
  std::vector<std::string> sounds() { return game_.audio().take_started(); }

  std::vector<Instance*> all(const std::string& type) {
    const auto id = game_.game().types().find(type);
    if (!id) throw std::runtime_error("no type " + type);
    return game_.room().all_of_type(*id);
  }
  int count(const std::string& type) { return static_cast<int>(all(type).size()); }
  Instance* first(const std::string& type) {
    auto v = all(type);
    return v.empty() ? nullptr : v.front();
  }
  Instance& get(const std::string& type) {
    Instance* i = first(type);
    if (!i) throw std::runtime_error("there is no " + type);
    return *i;
  }
  template <class T>
  T& get(const std::string& type) {
    return dynamic_cast<T&>(get(type));
  }
  Victim& victim() { return get<Victim>("Victim"); }
  Instance* by_id(InstanceId id) { return game_.room().find(id); }
  // The frames (counted from 1) on which a new one of the type appeared.
  std::vector<int> appearances(const std::string& type, int frames) {
    std::vector<int> out;
    std::vector<InstanceId> seen;
    for (int f = 1; f <= frames; ++f) {
      game_.frames(1);
      for (Instance* i : all(type)) {
        if (std::find(seen.begin(), seen.end(), i->id()) != seen.end()) continue;
        seen.push_back(i->id());
        out.push_back(f);
      }
    }
    return out;
  }

 private:
  TestGame game_;
};

inline bool has_art(const std::string& sprite) { return built_art().id(sprite) != kNoSprite; }

}  // namespace hopland::test
