#pragma once
// A small world for the player: the player's and markers' types, stand-ins
// for the objects other parts of the game will provide (enemies, springs,
// blocks, platforms, shots, the dead body), and helpers to run it.
#include <string>
#include <vector>

#include "core/game_state.hpp"
#include "core/save_keys.hpp"
#include "level/register_marker_types.hpp"
#include "player/player.hpp"
#include "player/register_player_types.hpp"
#include "roles/carrier.hpp"
#include "roles/enemy.hpp"
#include "roles/strikable.hpp"
#include "support/named_fields.hpp"
#include "support/test_game.hpp"

namespace hopland::test {

// An enemy as the player meets it: feet at its position; it leaves as soon
// as it is told to die, the way real enemies turn into their death effect.
class StubEnemy : public Enemy {
 public:
  double stay = 0;
  void create() override { local_box = Box{-30, -60, 30, 0}; }
  void step() override {
    if (death == 1 && stay == 0) remove();
  }
  void fields(FieldVisitor& v) override {
    Enemy::fields(v);
    v.field("stay", stay);
  }
};
class StubPiranha final : public StubEnemy {};

class StubSpring final : public Instance {
 public:
  void create() override {
    local_box = Box{-32, -32, 32, 0};
    frame_speed = 0;
  }
};

class StubBlock final : public Instance, public Strikable {
 public:
  double breakbrick = 0;
  void strike() override { breakbrick = 1; }
  [[nodiscard]] bool struck() const override { return breakbrick == 1; }
  void fields(FieldVisitor& v) override { v.field("breakbrick", breakbrick); }
};

class StubPlatform final : public Instance, public Carrier {
 public:
  double xmov = 0, ymov = 0;
  [[nodiscard]] Move carry_speed() const override { return {xmov, ymov}; }
  void step() override {
    x += xmov;
    y += ymov;
  }
  void fields(FieldVisitor& v) override {
    v.field("xmov", xmov);
    v.field("ymov", ymov);
  }
};

// Something with no kind at all, for the activity window.
class Thing final : public Instance {
 public:
  void create() override { local_box = Box{0, 0, 10, 10}; }
};

class StubShot final : public Instance {
 public:
  void create() override { local_box = Box{-4, -4, 4, 4}; }
};
class StubBody final : public Instance {};
class StubSpawner final : public Instance {
 public:
  void create() override { remove(); }
};
class StubLevelControl final : public Instance {};

inline void register_stubs(TypeRegistry& t, bool with_optional_types) {
  register_marker_types(t);
  register_player_types(t);
  t.add<StubEnemy>("Enemy", Kind::Enemy);
  t.add<StubPiranha>("Piranha", Kind::Piranha);
  t.add<StubSpring>("Spring", Kind::Spring);
  t.add<StubBlock>("Block", Kind::Block);
  t.add<StubPlatform>("MovingPlatformH", Kind::MovingPlatformH);
  t.add<StubPlatform>("MovingPlatformV", Kind::MovingPlatformV);
  t.add<Thing>("Thing");
  t.add<StubLevelControl>("LevelControl", Kind::LevelControl);
  if (!with_optional_types) return;
  t.add<StubShot>("Fireball", Kind::Fireball);
  t.add<StubBody>("PlayerDeath");
  t.add<StubSpawner>("TouchControlsSpawner");
}

// A room with a player in it. Save values are written before the room starts.
class PlayerWorld {
 public:
  explicit PlayerWorld(bool with_optional_types = true)
      : game_([with_optional_types](TypeRegistry& t) { register_stubs(t, with_optional_types); }) {}

  void save(std::string_view key, double value) {
    SaveStore::Opening o(game_.save());
    o.write_number(key, value);
  }
  [[nodiscard]] double saved(std::string_view key) {
    SaveStore::Opening o(game_.save());
    return o.read_number(key, -999);
  }

  Room& start(std::vector<PlacedObject> objects, double w = 4000, double h = 3000) {
    return game_.start(layout(w, h, std::move(objects)));
  }
  // The player, or null once it is gone.
  Player* player() { return game_.room().first_of<Player>(); }
  Player& p() {
    Player* pl = player();
    if (!pl) throw std::runtime_error("the player is gone");
    return *pl;
  }
  void frames(int n) { game_.frames(n); }
  void key(Key k, bool down) { game_.input().key_event(k, down); }
  // Taps a key: down for the next frame, up after it.
  void tap(Key k) {
    key(k, true);
    frames(1);
    key(k, false);
  }
  Input& input() { return game_.input(); }
  Room& room() { return game_.room(); }
  TestGame& game() { return game_; }
  std::vector<std::string> sounds() { return game_.audio().take_started(); }
  Instance* first(const std::string& type) {
    const auto id = game_.game().types().find(type);
    auto all = game_.room().all_of_type(*id);
    return all.empty() ? nullptr : all.front();
  }
  std::vector<Instance*> all(const std::string& type) {
    return game_.room().all_of_type(*game_.game().types().find(type));
  }
  double field(Instance& inst, std::string_view name) { return read_field(inst, name).value(); }

 private:
  TestGame game_;
};

// Flat ground whose top is at `top`, across the whole room.
inline PlacedObject ground(double top, double w = 4000) { return place("Solid", 0, top, w, 200); }

}  // namespace hopland::test
