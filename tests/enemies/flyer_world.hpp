#pragma once
// The enemy test world with the flyers, the bee's spike and the walkers that
// strike back added.
#include <string>
#include <vector>

#include "enemies/attack_form.hpp"
#include "enemies/flyer_table.hpp"
#include "enemies/register_flyer_types.hpp"
#include "enemy_world.hpp"
#include "level/register_hazard_types.hpp"

namespace hopland::test {

inline void register_flyer_world(TypeRegistry& t) {
  register_enemy_world(t);
  register_hazard_types(t);
  register_flyer_types(t);
}

class FlyerWorld {
 public:
  explicit FlyerWorld(SpriteBank art = {}) : game_(register_flyer_world, std::move(art)) {}

  Room& start(std::vector<PlacedObject> objects, double w = 3000, double h = 1000) {
    return game_.start(layout(w, h, std::move(objects)));
  }
  void frames(int n) { game_.frames(n); }
  Room& room() { return game_.room(); }
  TestGame& game() { return game_; }

  std::vector<Instance*> all(const std::string& type) {
    const auto id = game_.game().types().find(type);
    if (!id) throw std::runtime_error("no type " + type);
    return game_.room().all_of_type(*id);
  }
  Instance* first(const std::string& type) {
    auto v = all(type);
    return v.empty() ? nullptr : v.front();
  }
  // The enemy of that type, walking, flying or attacking: a type change keeps
  // its id but not its object, so tests look it up afresh after each frame.
  Walker& get(const std::string& type) {
    Instance* w = first(type);
    if (!w) throw std::runtime_error("no " + type + " now");
    return static_cast<Walker&>(*w);
  }
  Instance* by_id(InstanceId id) {
    for (Instance* i : game_.room().everything())
      if (i->id() == id && !i->removed()) return i;
    return nullptr;
  }
  EnemyDeath* death_effect() { return static_cast<EnemyDeath*>(first("EnemyDeath")); }
  Player* player() { return game_.room().first_of<Player>(); }

 private:
  TestGame game_;
};

inline const FlyerRow& flyer_row_of(std::string_view type) {
  for (const FlyerRow& r : flyer_table())
    if (r.walker.type == type) return r;
  throw std::runtime_error("no flyer row " + std::string(type));
}
inline const AttackWalkerRow& attack_row_of(std::string_view type) {
  for (const AttackWalkerRow& r : attack_walker_table())
    if (r.walker.type == type) return r;
  throw std::runtime_error("no attack walker row " + std::string(type));
}

}  // namespace hopland::test
