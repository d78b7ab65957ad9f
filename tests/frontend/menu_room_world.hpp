/*
 * Sets up a game that a test can drive frame by frame and then question. The constructor registers
 * the room types and provides the two recorders with a set of filled-in links; start lays out a
 * named room, and the pointer and key helpers feed input and step the game. What the game asks of
 * a recorder is kept as text, in call order, and stays there across room changes until the test
 * clears it. Whatever a room should find on entry, such as a saved answer, has to be set before
 * start.
 */
#pragma once
// A small menu room for the front end's tests: the menu types, the level
// controller that asks the consent question, and recording stand-ins for
// the advertising service and the game services.
#include <memory>
#include <string>
#include <vector>

#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "core/screen_fade.hpp"
#include "core/transition.hpp"
#include "frontend/register_frontend_types.hpp"
#include "frontend/register_menu_types.hpp"
#include "level/level_control.hpp"
#include "services/ad_service.hpp"
#include "services/game_services.hpp"
#include "services/menu_startup.hpp"
#include "services/services_config.hpp"
#include "support/test_game.hpp"

namespace hopland::test {

class RecordingAds final : public AdService {
 public:
  std::vector<std::string> calls;
  void set_test_devices(const std::string& ids) override {
    calls.push_back("SetTestDevices " + ids);
  }
  void set_consent(int c) override { calls.push_back("SetConsent " + std::to_string(c)); }
  void init_interstitial(const std::string& id) override {
    calls.push_back("InitInterstitial " + id);
  }
  void init_rewarded_video(const std::string& id) override {
    calls.push_back("InitRewardedVideo " + id);
  }
  void show_interstitial() override { calls.push_back("ShowInterstitial"); }
  // Leaves no entry in calls, so a test cannot tell from the list that a video was asked for.
  int show_rewarded_video() override { return -1; }
};

class RecordingServices final : public GameServices {
 public:
  std::vector<std::string> calls;
  // Changes only the answer of is_available; the methods below record their calls regardless.
  bool available = true;
  [[nodiscard]] bool is_available() const override { return available; }
  [[nodiscard]] bool is_signed_in() const override { return true; }
  void sign_in() override { calls.push_back("SignIn"); }
  void post_achievement(std::string_view name, double p) override {
    calls.push_back("Achievement " + std::string(name) + " " + std::to_string(static_cast<int>(p)));
  }
  void post_score(std::string_view board, double v) override {
    // The cast drops the fraction and the decimals to_string would add to a double: 52000.0 on
    // LB_WORLD2 becomes "Score LB_WORLD2 52000".
    calls.push_back("Score " + std::string(board) + " " + std::to_string(static_cast<long>(v)));
  }
  void show_achievements() override { calls.push_back("ShowAchievements"); }
  void show_leaderboards() override { calls.push_back("ShowLeaderboards"); }
  [[nodiscard]] int count(const std::string& prefix) const {
    int n = 0;
    // rfind from position 0 matches only at the start of the text. A short prefix therefore
    // gathers a family of calls: "Show" counts achievements and leaderboards together.
    for (const auto& c : calls) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
};

inline ServicesConfig menu_links() {
  ServicesConfig c = default_services_config();
  // The addresses go in by position: store page, Facebook, Twitter, promoted game. Swapping two
  // would send buttons to the wrong page.
  c.links = {"https://store.example/hopland", "https://facebook.example/maker",
             "https://twitter.example/maker", "https://store.example/rocket"};
  return c;
}

class MenuRoomWorld {
 public:
  MenuRoomWorld()
      : game_([](TypeRegistry& t) {
          register_frontend_types(t);
          register_menu_types(t);
          t.add<LevelControl>("LevelControl", Kind::LevelControl);
          t.add<MenuStartup>("MenuStartup");
          t.add<Transition>("Transition", Kind::Transition, kFrontDepth);
        }) {
    // Converted to the interface, so the game gets it as an AdService and not under the recorder's
    // own type. The test keeps its own pointer to read the calls.
    game_.game().provide(std::shared_ptr<AdService>(ads));
    game_.game().provide(std::shared_ptr<GameServices>(services));
    game_.game().provide(std::make_shared<ServicesConfig>(menu_links()));
  }

  std::shared_ptr<RecordingAds> ads = std::make_shared<RecordingAds>();
  std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();

  TestGame& t() { return game_; }
  Room& room() { return game_.room(); }

  // A room of the given name (the consent question is asked only in the main
  // menu and the settings screen).
  Room& start(const std::string& name, std::vector<PlacedObject> objects, double w = 960,
              double h = 540) {
    // The view is made as large as the room, so screen and room positions agree as long as the
    // camera stays at the origin.
    RoomLayout l = layout(w, h, std::move(objects));
    l.name = name;
    l.view.w = w;
    l.view.h = h;
    return game_.start(l);
  }
  void frames(int n) { game_.frames(n); }
  // One frame with the pointer at (x, y) in screen units.
  void pointer(double x, double y, bool down, bool up) {
    game_.input().pointer_event(1, x, y, down, up);
    frames(1);
  }
  // One frame with the key down, the next with it up.
  void press(Key k) {
    game_.input().key_event(k, true);
    frames(1);
    game_.input().key_event(k, false);
    frames(1);
  }
  Input& input() { return game_.input(); }
  // Uses up two frames, which a test that counts frames has to allow for.
  void tap(double x, double y) {
    pointer(x, y, true, false);
    pointer(x, y, false, true);
  }

  double gdpr() {
    SaveStore::Opening o(game_.save());
    // The default of -1 tells a question not yet answered from a refusal, 0, and a consent, 1.
    return o.read_number(save_key::gdpr, -1);
  }
  void set_gdpr(double v) {
    SaveStore::Opening o(game_.save());
    o.write_number(save_key::gdpr, v);
  }

 private:
  TestGame game_;
};

}  // namespace hopland::test
