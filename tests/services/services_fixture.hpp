#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/room.hpp"
#include "services/ad_flags.hpp"
#include "services/in_game_dialogs.hpp"
#include "services/install_services.hpp"
#include "services/modal_stack.hpp"
#include "services/register_services_types.hpp"
#include "services/service_ids.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_game.hpp"
#include "support/test_paths.hpp"

namespace hopland::test {

// Every event an object of the room received, with the room it stood in.
struct Heard {
  std::string room;
  std::string name;
  int id = -1;
  bool yes = false;
};
inline std::vector<Heard>& heard() {
  static std::vector<Heard> log;
  return log;
}
// Listeners alive right now; one that was destroyed must never hear again.
inline int& listeners_alive() {
  static int n = 0;
  return n;
}

// Keeps the ready flags from the advertising events, as the level
// controller does, and writes down everything it hears.
class Listener final : public Instance {
 public:
  Listener() { ++listeners_alive(); }
  ~Listener() override { --listeners_alive(); }
  void async_event(const AsyncEvent& e) override {
    heard().push_back({room().name(), e.name, e.id, e.yes});
    apply_ad_event(e, game_state());
  }
  void draw(Canvas&) override {}
};

// A button of the game under the panels: it counts the taps that reach it
// and the key presses it takes, unless a panel blocks them.
class GameButton final : public Instance {
 public:
  double taps = 0, keys = 0;
  void create() override {
    touch_on_screen = true;
    local_box = Box{0, 0, 640, 360};
  }
  void touch_release(const Pointer&) override {
    if (!input_blocked(*this)) ++taps;
  }
  void step() override {
    if (!input_blocked(*this) && (input().pressed(Key::Enter) || input().pressed(Key::Space)))
      ++keys;
  }
  void draw(Canvas&) override {}
};

inline void register_fixture_types(TypeRegistry& t) {
  register_services_types(t);
  t.add<Listener>("Listener");
  t.add<GameButton>("GameButton");
}

// The test configuration: short loads and videos, recognisable ids.
inline ServicesConfig test_config() {
  ServicesConfig c = default_services_config();
  c.test_devices = {"DEV-A", "DEV-B"};
  c.android = {"and-inter", "and-video"};
  c.ios = {"ios-inter", "ios-video"};
  c.local_ads = {1.0, false, 2.0, 3.0};
  c.links = {"https://example.com/store", "https://example.com/fb", "https://example.com/tw",
             "https://example.com/promo"};
  return c;
}

inline GameSetup setup_for(OsKind os) {
  GameSetup s;
  s.platform.os = os;
  s.data_dir = HOPLAND_DEFAULT_DATA_DIR;
  return s;
}

// A test game with the services installed; each room built gets its host.
class ServicesGame {
 public:
  explicit ServicesGame(OsKind os = OsKind::Android, AdBackend ads = AdBackend::Scripted,
                        ServicesConfig config = test_config(),
                        const std::function<void(TypeRegistry&)>& extra_types = {})
      : game_(
            [&](TypeRegistry& t) {
              register_fixture_types(t);
              if (extra_types) extra_types(t);
            },
            {}, setup_for(os)) {
    heard().clear();
    install_services(game_.game(), std::move(config), ads);
    (void)game_.game().take_calls();
  }
  TestGame& t() { return game_; }
  Game& game() { return game_.game(); }
  Room& start(std::vector<PlacedObject> objects = {}) {
    return game_.start(layout(640, 360, std::move(objects)));
  }
  void frames(int n) { game_.frames(n); }
  std::vector<std::string> calls() { return game().take_calls(); }
  ModalStack& modals() { return game().get<ModalStack>(); }

 private:
  TestGame game_;
};

// A game on the window's dialogs: questions and messages are in-game panels,
// and links go to a recorder in place of the browser.
class DialogsGame {
 public:
  explicit DialogsGame(OsKind os = OsKind::Other, AdBackend ads = AdBackend::Local,
                       SpriteBank sprites = {},
                       const std::function<void(TypeRegistry&)>& extra_types = {},
                       ServicesConfig config = test_config())
      : audio_(""), dialogs_([this](const std::string& url, std::string*) {
          opened.push_back(url);
          return true;
        }) {
    TypeRegistry types;
    register_runtime_types(types);
    register_fixture_types(types);
    if (extra_types) extra_types(types);
    reset_game_state();
    heard().clear();
    dir_ = fresh_temp_dir("hopland-dialogs-");
    std::filesystem::create_directories(dir_);
    GameSetup setup = setup_for(os);
    setup.save_dir = dir_;
    game_ = std::make_unique<Game>(std::move(setup), std::move(types), std::move(sprites),
                                   GameServicesBundle{&audio_, &clock_, &dialogs_});
    game_->provide(std::make_shared<SaveStore>(dir_));
    install_services(*game_, std::move(config), ads);
    (void)game_->take_calls();
  }
  ~DialogsGame() {
    game_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  Game& game() { return *game_; }
  Dialogs& dialogs() { return dialogs_; }
  Input& input() { return game_->input(); }
  ModalStack& modals() { return game_->get<ModalStack>(); }
  Room& start(std::vector<PlacedObject> objects = {}) {
    if (!game_->start_layout(layout(640, 360, std::move(objects))))
      throw std::runtime_error("room did not build");
    return game_->room();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      game_->advance_frame();
      clock_.advance(1'000'000 / game_->room_speed());
    }
  }
  // A tap (press, then release a frame later) at a point of the screen layer.
  void tap(double x, double y) {
    input().pointer_event(1, x, y, true, false);
    frames(1);
    input().pointer_event(1, x, y, false, true);
    frames(1);
  }
  void key(Key k) {
    input().key_event(k, true);
    frames(1);
    input().key_event(k, false);
    frames(1);
  }
  std::vector<std::string> opened;

 private:
  std::filesystem::path dir_;
  HeadlessAudio audio_;
  ManualClock clock_;
  InGameDialogs dialogs_;
  std::unique_ptr<Game> game_;
};

inline std::vector<std::string> names_heard() {
  std::vector<std::string> out;
  for (const auto& h : heard()) out.push_back(h.name);
  return out;
}

}  // namespace hopland::test
