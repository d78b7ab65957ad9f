#pragma once
// A level room for the touch controls and the pause menu: the real player,
// level controller, frame-skip governor, sound toggle, touch controls and
// pause types on flat ground, with a stand-in enemy, and fingers that touch
// the screen.
#include <functional>
#include <string>
#include <vector>

#include "app/load_art.hpp"
#include "core/game_state.hpp"
#include "core/register_core_types.hpp"
#include "core/save_keys.hpp"
#include "level/level_control.hpp"
#include "level/register_level_types.hpp"
#include "level/register_marker_types.hpp"
#include "platform/room.hpp"
#include "player/player.hpp"
#include "player/register_player_shot_types.hpp"
#include "player/register_player_types.hpp"
#include "player/touch_controls.hpp"
#include "player/touch_controls_types.hpp"
#include "results/pause_types.hpp"
#include "support/named_fields.hpp"
#include "support/test_game.hpp"
#include "support/test_paths.hpp"

namespace hopland::test {

// An enemy that walks right one unit a frame, so a frozen one shows.
class Walker final : public Instance {
 public:
  void create() override { local_box = Box{-20, -40, 20, 0}; }
  void step() override { x += 1; }
};

// The compiled art of the build, once per test program: the controls
// draw nothing without it.
inline const SpriteBank& built_art() {
  static const SpriteBank bank = [] {
    SpriteBank b;
    std::vector<std::string> errors;
    load_game_art(game_exe().parent_path() / "data", b, errors);
    return b;
  }();
  return bank;
}

inline constexpr double kGroundTop = 600;
inline constexpr double kStartX = 400;

class ControlsWorld {
 public:
  // `more` registers further types (the goal and the result panels).
  explicit ControlsWorld(const std::function<void(TypeRegistry&)>& more = {})
      : game_(
            [&more](TypeRegistry& t) {
              register_core_types(t);
              register_marker_types(t);
              register_level_types(t);
              register_player_types(t);
              register_player_shot_types(t);
              register_touch_controls_types(t);
              register_pause_types(t);
              t.add<Walker>("Walker", Kind::Enemy, std::nullopt, "blue_snail_move");
              if (more) more(t);
            },
            built_art()) {}

  void save(std::string_view key, double value) {
    SaveStore::Opening o(game_.save());
    o.write_number(key, value);
  }
  [[nodiscard]] double saved(std::string_view key, double fallback = -999) {
    SaveStore::Opening o(game_.save());
    return o.read_number(key, fallback);
  }

  // A level: the player on flat ground in a view of the given size, the
  // level's controller and governor, and the objects given.
  Room& start(std::vector<PlacedObject> extra = {}, double view_w = 1280, double view_h = 720,
              bool ground = true) {
    RoomLayout l = layout(6000, 1000);
    l.name = "Level1";
    l.view = ViewSetup{0, 0, view_w, view_h, 1280, 720, ""};
    l.objects.push_back(place("LevelControl", 0, 0));
    l.objects.push_back(place("FrameSkipGovernor", 0, 0));
    if (ground) l.objects.push_back(place("Solid", 0, kGroundTop, 6000, 200));
    l.objects.push_back(place("Player", kStartX, kGroundTop));
    for (auto& o : extra) l.objects.push_back(std::move(o));
    layout_ = l;
    return game_.start(l);
  }
  // A level from a fixture file, under the room name `name`, so that a
  // restart builds it again from the file.
  Room& start_file(const std::string& name, const std::string& file) {
    game().set_room_file(name, fixture(file));
    if (!game().start_room(name)) throw std::runtime_error("room did not build: " + file);
    return room();
  }
  // The same level again, as a restart builds it.
  Room& restart() { return game_.start(layout_); }

  void frames(int n) { game_.frames(n); }
  Room& room() { return game_.room(); }
  Game& game() { return game_.game(); }
  Input& input() { return game_.input(); }
  TestGame& t() { return game_; }
  std::vector<std::string> sounds() { return game_.audio().take_started(); }

  Player* player() { return room().first_of<Player>(); }
  Player& p() {
    Player* pl = player();
    if (!pl) throw std::runtime_error("the player is gone");
    return *pl;
  }

  // Every live instance of a type, switched on or off.
  std::vector<Instance*> all(const std::string& type) {
    std::vector<Instance*> out;
    const auto id = game().types().find(type);
    if (!id) return out;
    for (Instance* i : room().everything())
      if (i->type() == *id && !i->removed()) out.push_back(i);
    return out;
  }
  Instance* first(const std::string& type) {
    auto v = all(type);
    return v.empty() ? nullptr : v.front();
  }
  int count(const std::string& type) { return static_cast<int>(all(type).size()); }
  double field(Instance& inst, std::string_view name) { return read_field(inst, name).value(); }

  // Fingers on the screen, in screen-layer units.
  void touch(int finger, double x, double y) { input().pointer_event(finger, x, y, true, false); }
  void lift(int finger, double x, double y) { input().pointer_event(finger, x, y, false, true); }
  // A tap: down for one frame, up in the next.
  void tap(double x, double y, int finger = 9) {
    touch(finger, x, y);
    frames(1);
    lift(finger, x, y);
    frames(1);
  }
  // A tap in the middle of an object of the room.
  void tap_object(const Instance& inst) {
    const Box b = inst.box();
    const View& v = room().view;
    tap((b.left + b.right) / 2 - v.x, (b.top + b.bottom) / 2 - v.y);
  }
  void key(Key k, bool down) { input().key_event(k, down); }
  void press_pause() {
    key(Key::P, true);
    frames(1);
    key(Key::P, false);
  }

  // The screen-layer sprite draws of the last frame.
  std::vector<DrawSpriteCmd> screen_sprites() {
    std::vector<DrawSpriteCmd> out;
    for (const DrawCmd& c : game_.game().frame().screen)
      if (const auto* s = std::get_if<DrawSpriteCmd>(&c)) out.push_back(*s);
    return out;
  }

 private:
  TestGame game_;
  RoomLayout layout_;
};

}  // namespace hopland::test
