/*
 * Builds the shop room in a windowless game and drives it as a player would. The constructor
 * registers the types and installs the services. A test then seeds the save, calls start() to
 * place the objects, and uses show, tap, drag, answer or ad_event, each of which runs frames
 * itself so the effect can be checked at once. Helpers that look up objects search the current
 * room, so they need start() first.
 */
#pragma once
// The shop room as its layout places it, without art: every row, the tabs,
// the switch, the scroller, the preview, skills, counters, free coins and
// exit, over the scripted advertising service and dialogs.
#include <string>
#include <vector>

#include "core/game_state.hpp"
#include "core/register_core_types.hpp"
#include "core/save_keys.hpp"
#include "frontend/register_frontend_types.hpp"
#include "platform/room.hpp"
#include "services/install_services.hpp"
#include "services/register_services_types.hpp"
#include "services/scripted_ads.hpp"
#include "shop/buy_button.hpp"
#include "shop/free_coins.hpp"
#include "shop/register_shop_types.hpp"
#include "shop/shop_counters.hpp"
#include "shop/shop_icons.hpp"
#include "shop/shop_page.hpp"
#include "shop/shop_player.hpp"
#include "shop/shop_scroll.hpp"
#include "shop/skill_upgrade.hpp"
#include "support/test_game.hpp"

namespace hopland::test {

// Hats, costumes and buy buttons are all placed at this one height; their own code spreads them
// out later.
inline constexpr double kRowY = 230, kBuyX = 1110, kIconX = 790;

inline GameSetup shop_setup(OsKind os) {
  GameSetup s;
  s.platform.os = os;
  return s;
}

class ShopWorld {
 public:
  explicit ShopWorld(OsKind os = OsKind::Other)
      : game_(
            [](TypeRegistry& t) {
              register_services_types(t);
              register_core_types(t);
              register_frontend_types(t);
              register_shop_types(t);
            },
            {}, shop_setup(os)) {
    // Services go in once the game exists, and the calls logged so far are dropped, so calls()
    // later returns only what came after setup.
    install_services(game_.game(), default_services_config(), AdBackend::Scripted);
    (void)game_.game().take_calls();
  }

  void seed(std::string_view key, double value) {
    SaveStore::Opening o(game_.save());
    o.write_number(key, value);
  }
  // The fallback of -999 lets a test tell a key that was never written from one holding 0.
  double read(std::string_view key, double fallback = -999) {
    SaveStore::Opening o(game_.save());
    return o.read_number(key, fallback);
  }

  Room& start() {
    std::vector<PlacedObject> objects;
    objects.push_back(place("ShopBase", 320, 630));
    for (int i = 0; i < 6; ++i)
      objects.push_back(place("Hat", kIconX, kRowY, 0, 0, {{"hat", double(i)}}));
    for (int i = 0; i < 5; ++i)
      objects.push_back(place("Costume", kIconX, kRowY, 0, 0, {{"suit", double(i)}}));
    // Powers start 30 higher than the other rows, at 230 - 30 = 200.
    for (int i = 0; i < 7; ++i)
      objects.push_back(place("Powers", kIconX, kRowY - 30, 0, 0, {{"bullet", double(i)}}));
    for (int i = 0; i < 7; ++i)
      objects.push_back(place("Buy", kBuyX, kRowY, 0, 0, {{"pos", double(i)}}));
    const char* skills[] = {"JUMP", "RUN", "FIRE"};
    // The level display and the button of a skill share a height, 200, 335 and 470 for the three
    // skills, and the same text, which upgrade() searches by.
    for (int i = 0; i < 3; ++i) {
      objects.push_back(
          place("ShopUpgrade", 750, 200 + 135 * i, 0, 0, {{"text", std::string(skills[i])}}));
      objects.push_back(
          place("Upgrade", 1130, 200 + 135 * i, 0, 0, {{"text", std::string(skills[i])}}));
    }
    objects.push_back(place("Scroll", 640, 0));
    objects.push_back(place("ShopPlayer", 169, 254));
    objects.push_back(place("ShopButton", 960, 72));
    objects.push_back(place("ShopChange", 815, 630));
    objects.push_back(place("ShopMore", 1105, 630));
    objects.push_back(place("ShopExit", 100, 78));
    objects.push_back(place("CoinCounter", 420, 78));
    objects.push_back(place("StarCounter", 420, 78));
    RoomLayout l = layout(1280, 720, std::move(objects));
    l.name = "ShopRoom";
    l.view = ViewSetup{0, 0, 1280, 720, 1280, 720, ""};
    Room& r = game_.start(l);
    frames(2);  // the rows take their places one frame after creation
    return r;
  }

  void frames(int n) { game_.frames(n); }
  Room& room() { return game_.room(); }
  Game& game() { return game_.game(); }
  TestGame& t() { return game_; }
  HeadlessAudio& audio() { return game_.audio(); }
  ScriptedAds& ads() { return game().get<ScriptedAds>(); }
  std::vector<std::string> calls() { return game().take_calls(); }
  std::vector<std::string> dialog_calls() { return game_.dialogs().take_calls(); }

  // The lookup by registered type is what makes the static_cast valid. The pointers still belong
  // to the room.
  template <class T>
  std::vector<T*> all() {
    std::vector<T*> out;
    for (Instance* i : room().all_of_type(game().types().of<T>()))
      out.push_back(static_cast<T*>(i));
    return out;
  }
  template <class T>
  T& first() {
    T* p = room().first_of<T>();
    if (!p) throw std::runtime_error("missing object");
    return *p;
  }
  // Throws when nothing matches, so a test stops with a message rather than using a null pointer.
  // start() places positions 0 to 6.
  Buy& buy(int pos) {
    for (Buy* b : all<Buy>())
      if (b->pos == pos) return *b;
    throw std::runtime_error("no buy button");
  }
  Upgrade& upgrade(const std::string& text) {
    for (Upgrade* u : all<Upgrade>())
      if (u->text == text) return *u;
    throw std::runtime_error("no upgrade button");
  }
  Scroll& scroll() { return first<Scroll>(); }
  ShopPlayer& preview() { return first<ShopPlayer>(); }

  // A press and, a frame later, a release at one point of the view.
  void tap_at(double x, double y) {
    // The frame between the two events lets the game see the finger down before it sees it lifted.
    game().input().pointer_event(1, x, y, true, false);
    frames(1);
    game().input().pointer_event(1, x, y, false, true);
    frames(1);
  }
  // Taps the middle of the object's box. The box is in room coordinates and the pointer in view
  // coordinates, so the view's corner is subtracted: a box from 1100 to 1160 with the view at 100
  // is tapped at x = 1030.
  void tap(const Instance& i) {
    const Box b = i.box();
    tap_at((b.left + b.right) / 2 - room().view.x, (b.top + b.bottom) / 2 - room().view.y);
  }
  // A finger put down at (x, y0), moved to y1 in `steps` equal moves, one
  // a frame, then lifted there.
  void drag(double x, double y0, double y1, int steps = 10, bool lift = true) {
    game().input().pointer_event(1, x, y0, true, false);
    frames(1);
    // Counting starts at 1 because the press already covered y0. From 600 to 400 in 10 steps the
    // finger passes 580, 560 and so on, and the last step lands exactly on y1, so lifting there
    // adds no movement.
    for (int i = 1; i <= steps; ++i) {
      game().input().pointer_event(1, x, y0 + (y1 - y0) * i / steps, true, false);
      frames(1);
    }
    if (lift) {
      game().input().pointer_event(1, x, y1, false, true);
      frames(1);
    }
  }
  // The switch and tab are set before the list is reset, so the reset works from the new page.
  // show(1, 0) opens the skills page.
  void show(int shop_switch, int tab) {
    first<ShopChange>().shop = shop_switch;
    first<ShopTabBar>().tab = tab;
    reset_shop_list(room());
    frames(1);
  }
  // Answers the oldest open question. The dialog only fills in the event; posting it and running a
  // frame is what brings the answer to the game.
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

 private:
  TestGame game_;
};

}  // namespace hopland::test
