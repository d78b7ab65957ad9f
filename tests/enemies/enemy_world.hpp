#pragma once
// A small world for the enemies: the real walkers, blocks and player, a
// stand-in for the player that only stands there (so walkers have someone
// to be near), and helpers to run it.
#include <string>
#include <vector>

#include "app/load_art.hpp"
#include "enemies/enemy_death.hpp"
#include "enemies/register_enemy_types.hpp"
#include "enemies/walker.hpp"
#include "enemies/walker_table.hpp"
#include "level/register_level_types.hpp"
#include "level/register_marker_types.hpp"
#include "player/player.hpp"
#include "player/register_player_types.hpp"
#include "roles/strikable.hpp"
#include "support/named_fields.hpp"
#include "support/test_game.hpp"
#include "support/test_paths.hpp"

namespace hopland::test {

// Someone of the Player kind who never moves: walkers steer only near one.
class Onlooker final : public Instance {
 public:
  void create() override { local_box = Box{-16, -100, 16, 0}; }
};

// A block that keeps the mark of being struck, so a test can read it.
class MarkedBlock final : public Instance, public Strikable {
 public:
  double breakbrick = 0;
  void strike() override { breakbrick = 1; }
  [[nodiscard]] bool struck() const override { return breakbrick == 1; }
  void create() override {
    if (!local_box) local_box = Box{0, 0, 64, 64};
  }
  void fields(FieldVisitor& v) override { v.field("breakbrick", breakbrick); }
};

inline void register_enemy_world(TypeRegistry& t) {
  register_marker_types(t);
  register_player_types(t);
  register_level_types(t);
  register_enemy_types(t);
  t.add<Onlooker>("Onlooker", Kind::Player);
  t.add<MarkedBlock>("MarkedBlock", Kind::Block);
}

// The compiled art of the build, once per test program (empty when there is none).
inline const SpriteBank& built_art() {
  static const SpriteBank bank = [] {
    SpriteBank b;
    std::vector<std::string> errors;
    load_game_art(game_exe().parent_path() / "data", b, errors);
    return b;
  }();
  return bank;
}

class EnemyWorld {
 public:
  explicit EnemyWorld(SpriteBank art = {}) : game_(register_enemy_world, std::move(art)) {}

  Room& start(std::vector<PlacedObject> objects, double w = 2000, double h = 1000) {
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
  // Switched off or not, but not removed.
  std::vector<Instance*> every(const std::string& type) {
    std::vector<Instance*> out;
    for (Instance* i : game_.room().everything())
      if (i->type_name() == type && !i->removed()) out.push_back(i);
    return out;
  }
  Instance* first(const std::string& type) {
    auto v = all(type);
    return v.empty() ? nullptr : v.front();
  }
  Walker& walker(const std::string& type) {
    Instance* w = first(type);
    if (!w) throw std::runtime_error("the " + type + " is gone");
    return static_cast<Walker&>(*w);
  }
  EnemyDeath* death_effect() { return static_cast<EnemyDeath*>(first("EnemyDeath")); }
  Player* player() { return game_.room().first_of<Player>(); }
  std::vector<std::string> sounds() { return game_.audio().take_started(); }

 private:
  TestGame game_;
};

// Terrain: a box whose top-left corner is (x, top).
inline PlacedObject solid(double x, double top, double w, double h) {
  return place("Solid", x, top, w, h);
}
// The row of a walker type.
inline const WalkerRow& row_of(std::string_view type) {
  for (const WalkerRow& r : walker_table())
    if (r.type == type) return r;
  throw std::runtime_error("no walker row " + std::string(type));
}

}  // namespace hopland::test
