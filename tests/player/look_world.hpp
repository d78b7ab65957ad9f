#pragma once
// The player as the game builds it, with the compiled art (so figures draw
// their real layers and the hit spark plays its real length), every object
// type of the level, and a few stand-ins a test may place.
#include <filesystem>
#include <string>
#include <vector>

#include "app/load_art.hpp"
#include "core/game_state.hpp"
#include "core/register_core_types.hpp"
#include "core/save_keys.hpp"
#include "enemies/register_enemy_types.hpp"
#include "level/level_control.hpp"
#include "level/register_level_types.hpp"
#include "level/register_marker_types.hpp"
#include "player/player.hpp"
#include "player/register_player_shot_types.hpp"
#include "player/register_player_types.hpp"
#include "roles/enemy.hpp"
#include "support/named_fields.hpp"
#include "support/test_game.hpp"
#include "support/test_paths.hpp"

namespace hopland::test {

inline std::filesystem::path built_data_dir() { return game_exe().parent_path() / "data"; }

inline const SpriteBank& compiled_art() {
  static const SpriteBank bank = [] {
    SpriteBank b;
    std::vector<std::string> errors;
    load_game_art(built_data_dir(), b, errors);
    return b;
  }();
  return bank;
}

// An enemy as a shot sees it: the named fields every enemy has, feet at its
// position. It stays put whatever happens to it, so a test can read what the
// shot did.
class Target final : public Enemy {
 public:
  Target() {
    hp = 3;
    hsp = 5;
  }
  void create() override { local_box = Box{-30, -60, 30, 0}; }
};

// The failure panel, until the real one is registered: it only shows where
// it was opened.
class FailurePanel final : public Instance {};

// Something that fades with the level's display, as the on-screen controls
// and the pause icon do.
class Fader final : public Instance {
 public:
  double told = 0;
  void notify(std::string_view what) override {
    if (what == kDisappear) told += 1;
  }
  void fields(FieldVisitor& v) override { v.field("told", told); }
};

inline void register_look_world(TypeRegistry& t, bool with_failure_panel) {
  register_core_types(t);
  register_marker_types(t);
  register_player_types(t);
  register_player_shot_types(t);
  register_level_types(t);
  register_enemy_types(t);
  t.add<Target>("Target", Kind::Enemy);
  t.add<Fader>("ControlsStandIn", Kind::Controls);
  t.add<Fader>("PauseStandIn", Kind::Pause);
  t.add<Fader>("Bystander");
  if (with_failure_panel) t.add<FailurePanel>("LevelFailed");
}

inline GameSetup look_setup() {
  GameSetup s;
  s.data_dir = built_data_dir();
  return s;
}

class LookWorld {
 public:
  explicit LookWorld(bool with_failure_panel = false)
      : game_([with_failure_panel](TypeRegistry& t) { register_look_world(t, with_failure_panel); },
              compiled_art(), look_setup()) {}

  void save(std::string_view key, double value) {
    SaveStore::Opening o(game_.save());
    o.write_number(key, value);
  }
  [[nodiscard]] double saved(std::string_view key, double fallback = -999) {
    SaveStore::Opening o(game_.save());
    return o.read_number(key, fallback);
  }
  void wear(int character, int hat, int suit) {
    save(save_key::player, character);
    save(save_key::hat, hat);
    save(save_key::suit, suit);
  }

  Room& start(std::vector<PlacedObject> objects, const std::string& name = "TestRoom",
              double w = 4000, double h = 2000) {
    RoomLayout l = layout(w, h, std::move(objects));
    l.name = name;
    return game_.start(l);
  }
  void frames(int n) { game_.frames(n); }
  void key(Key k, bool down) { game_.input().key_event(k, down); }
  void tap(Key k) {
    key(k, true);
    frames(1);
    key(k, false);
  }

  Game& game() { return game_.game(); }
  Room& room() { return game_.room(); }
  HeadlessAudio& audio() { return game_.audio(); }
  Player* player() { return room().first_of<Player>(); }
  Player& p() {
    Player* pl = player();
    if (!pl) throw std::runtime_error("the player is gone");
    return *pl;
  }
  std::vector<Instance*> all(const std::string& type) {
    return room().all_of_type(*game().types().find(type));
  }
  Instance* first(const std::string& type) {
    auto v = all(type);
    return v.empty() ? nullptr : v.front();
  }
  double field(Instance& inst, std::string_view name) { return read_field(inst, name).value(); }

  // The art names the last frame drew, in drawing order, leaving out the
  // HUD's icons along the view's top edge.
  std::vector<std::string> drawn_sprites() {
    std::vector<std::string> names;
    for (const DrawSpriteCmd& s : drawn_commands()) names.push_back(art_name(s.sprite));
    return names;
  }
  std::vector<DrawSpriteCmd> drawn_commands() {
    std::vector<DrawSpriteCmd> out;
    const double hud_bottom = room().view.y + 40;
    for (const DrawCmd& cmd : game().frame().room)
      if (const auto* s = std::get_if<DrawSpriteCmd>(&cmd)) {
        const std::string name = art_name(s->sprite);
        const bool hud_icon =
            (name == "coin" || name == "star_full" || name == "extra_life") && s->y < hud_bottom;
        if (!hud_icon) out.push_back(*s);
      }
    return out;
  }
  std::string art_name(SpriteId id) { return compiled_art().get(id).name; }

 private:
  TestGame game_;
};

// Flat ground across the room with its top at `top`.
inline PlacedObject floor_at(double top, double w = 4000) { return place("Solid", 0, top, w, 200); }

}  // namespace hopland::test
