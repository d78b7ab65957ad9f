#pragma once
// A level room reduced to what its end needs: a stand-in player and enemy,
// the real LevelControl, goal, panels and buttons, the scripted advertising
// service and the game services that write down every call.
#include <memory>
#include <string>
#include <vector>

#include "core/game_state.hpp"
#include "core/register_core_types.hpp"
#include "core/save_keys.hpp"
#include "frontend/register_frontend_types.hpp"
#include "level/register_level_types.hpp"
#include "level/register_marker_types.hpp"
#include "platform/room.hpp"
#include "player/register_player_shot_types.hpp"
#include "results/register_results_types.hpp"
#include "roles/enemy.hpp"
#include "roles/steered.hpp"
#include "services/install_services.hpp"
#include "services/register_services_types.hpp"
#include "services/scripted_ads.hpp"
#include "services/service_ids.hpp"
#include "support/test_game.hpp"

namespace hopland::test {

// What the goal and the panels read of the player.
class Hero final : public Instance, public Steered {
 public:
  double shoot = 0, hp = 0, stopcontrol = 0;
  void stop_control() override { stopcontrol = 1; }
  [[nodiscard]] Power power() const override { return {hp, shoot}; }
  [[nodiscard]] bool rising() const override { return false; }
  void create() override { local_box = Box{-16, -64, 16, 0}; }
  void draw(Canvas&) override {}
  void fields(FieldVisitor& v) override {
    v.field("shoot", shoot);
    v.field("hp", hp);
    v.field("stopcontrol", stopcontrol);
  }
};

class Foe final : public Enemy {
 public:
  void create() override { local_box = Box{-16, -16, 16, 16}; }
  void draw(Canvas&) override {}
};

inline ServicesConfig results_config() {
  ServicesConfig c = default_services_config();
  c.links.store = "https://example.com/store";
  return c;
}

inline GameSetup setup_on(OsKind os) {
  GameSetup s;
  s.platform.os = os;
  return s;
}

// The goal stands at (kGoalX, kGoalY); a hero placed at kTouchX touches it
// in the first frame.
inline constexpr double kGoalX = 1000, kGoalY = 400;
inline constexpr double kTouchX = kGoalX + 60, kTouchY = kGoalY + 200;
inline constexpr double kAwayX = 200;

class ResultsWorld {
 public:
  explicit ResultsWorld(std::string room = "Level1", OsKind os = OsKind::Other)
      : room_(std::move(room)),
        game_(
            [](TypeRegistry& t) {
              register_services_types(t);
              register_core_types(t);
              register_marker_types(t);
              register_results_types(t);
              register_level_types(t);
              register_player_shot_types(t);  // the death, which opens the failure panel
              register_frontend_types(t);
              t.add<Hero>("Hero", Kind::Player);
              t.add<Foe>("Foe", Kind::Enemy);
            },
            {}, setup_on(os)) {
    install_services(game_.game(), results_config(), AdBackend::Scripted);
    (void)game_.game().take_calls();
  }

  // Seeds the save before the room starts (the mode, a stored record).
  void seed(std::string_view key, double value) {
    SaveStore::Opening o(game_.save());
    o.write_number(key, value);
  }
  double read(std::string_view key, double fallback = -999) {
    SaveStore::Opening o(game_.save());
    return o.read_number(key, fallback);
  }
  void classic() { seed(save_key::easy, 0); }

  // A level room with its controller, the goal, and the objects given.
  Room& start(std::vector<PlacedObject> objects) {
    RoomLayout l = layout(4000, 1440);
    l.name = room_;
    l.view = ViewSetup{0, 0, 1280, 720, 1280, 720, ""};
    l.objects.push_back(place("LevelControl", 0, 0));
    for (auto& o : objects) l.objects.push_back(std::move(o));
    return game_.start(l);
  }
  // The room with a goal and a hero in it: touched in the first frame unless
  // the hero stands away.
  Room& start_at_goal(double shoot = 1, double hp = 1, bool touching = true) {
    return start({place("Goal", kGoalX, kGoalY), place("Hero", touching ? kTouchX : kAwayX, kTouchY,
                                                       0, 0, {{"shoot", shoot}, {"hp", hp}})});
  }
  void set_run(double score, double coins, double lives) {
    game_state().score = score;
    game_state().coins = coins;
    game_state().lives = lives;
  }

  void frames(int n) { game_.frames(n); }
  Room& room() { return game_.room(); }
  Game& game() { return game_.game(); }
  TestGame& t() { return game_; }
  ScriptedAds& ads() { return game().get<ScriptedAds>(); }
  std::vector<std::string> calls() { return game().take_calls(); }
  std::vector<std::string> dialog_calls() { return game_.dialogs().take_calls(); }

  template <class T>
  T* first() {
    return room().first_of<T>();
  }
  Instance* first(const std::string& type) {
    auto id = game().types().find(type);
    if (!id) return nullptr;
    auto all = room().all_of_type(*id);
    for (Instance* i : all)
      if (!i->removed()) return i;
    return nullptr;
  }
  int count(const std::string& type) {
    auto id = game().types().find(type);
    int n = 0;
    if (id)
      for (Instance* i : room().all_of_type(*id)) n += i->removed() ? 0 : 1;
    return n;
  }
  // The room a Transition under way leads to, or "" when none fades.
  std::string transition_target() {
    Instance* t = first("Transition");
    if (!t) return "";
    std::string rm;
    struct Text final : FieldVisitor {
      std::string* out;
      void field(std::string_view, double&) override {}
      void field(std::string_view name, std::string& v) override {
        if (name == "rm") *out = v;
      }
    } text;
    text.out = &rm;
    t->fields(text);
    return rm;
  }

  // A panel opened over the level, as the goal or the death would, and
  // given time to slide in.
  Instance& open(const std::string& panel, int settle_frames = 150) {
    Instance& p = room().create(panel, 0, 0);
    frames(settle_frames);
    return p;
  }
  Instance& button(const std::string& type) {
    Instance* b = first(type);
    if (!b) throw std::runtime_error("no " + type + " in the room");
    return *b;
  }
  // Answers the oldest open question, as the player would.
  void answer(bool yes) {
    AsyncEvent e;
    if (!t().dialogs().answer_oldest(yes, e)) throw std::runtime_error("no open question");
    game().post_event(e);
    frames(1);
  }
  void ad_event(const std::string& name) {
    ads().deliver(name);
    frames(1);
  }

  // A tap of a button of the room: press over it, release a frame later.
  void tap(Instance& button) {
    const Box b = button.box();
    const double x = (b.left + b.right) / 2 - room().view.x;
    const double y = (b.top + b.bottom) / 2 - room().view.y;
    game().input().pointer_event(1, x, y, true, false);
    frames(1);
    game().input().pointer_event(1, x, y, false, true);
    frames(1);
  }

 private:
  std::string room_;
  TestGame game_;
};

}  // namespace hopland::test
