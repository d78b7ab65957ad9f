// The main menu's and the settings screen's buttons: where each leads, the
// pages they open, the game services they post to, the promotion picture.
#include "frontend/menu_buttons.hpp"

#include <gtest/gtest.h>

#include <set>
#include <variant>

#include "core/transition.hpp"
#include "menu_room_world.hpp"

namespace hopland {
namespace {

using test::MenuRoomWorld;
using test::place;

// Keeps the dialog calls whose text starts with "OpenUrl " and cuts off those eight characters,
// leaving the bare address. Other dialog calls are dropped, so an empty result does not mean that
// the dialogs were left alone.
std::vector<std::string> urls_opened(MenuRoomWorld& w) {
  std::vector<std::string> urls;
  for (auto& c : w.t().dialogs().take_calls())
    if (c.rfind("OpenUrl ", 0) == 0) urls.push_back(c.substr(8));
  return urls;
}

TEST(MenuButtons, EachRoomButtonFadesToItsRoom) {
  const std::pair<std::string, std::string> cases[] = {
      {"Levels", "LevelSelectRoom"},
      {"Shop", "ShopRoom"},
      {"MoreGames", "SettingsRoom"},
      {"MenuBack", "MenuRoom"},
  };
  // A new world for each case keeps one button's fade out of the next button's count.
  for (const auto& [button, room] : cases) {
    MenuRoomWorld w;
    w.start("MenuRoom", {place(button, 300, 200)});
    // The tap takes two frames, press and release, and the transition is looked up straight after,
    // so the fade has to exist by the end of the release's frame.
    w.tap(300, 200);
    const Transition* t = w.room().first_of<Transition>();
    ASSERT_NE(t, nullptr) << button;
    EXPECT_EQ(t->rm, room) << button;
    // a second tap during the fade starts nothing more
    w.tap(300, 200);
    EXPECT_EQ(w.room().count(Kind::Transition), 1) << button;
    EXPECT_TRUE(urls_opened(w).empty()) << button;
  }
}

TEST(MenuButtons, AButtonActsOnReleaseOnly) {
  MenuRoomWorld w;
  w.start("MenuRoom", {place("Levels", 300, 200)});
  w.pointer(300, 200, true, false);
  w.frames(10);
  EXPECT_FALSE(w.room().exists(Kind::Transition));
  // sliding off before letting go cancels it
  w.pointer(700, 500, true, false);
  // The release does reach the game, but at a point away from the button, so it must not count as
  // a tap.
  w.pointer(700, 500, false, true);
  EXPECT_FALSE(w.room().exists(Kind::Transition));
}

TEST(MenuButtons, LinkButtonsOpenTheirConfiguredPages) {
  const std::pair<std::string, std::string> cases[] = {
      {"Rate", "https://store.example/hopland"},
      {"Facebook", "https://facebook.example/maker"},
      {"Twitter", "https://twitter.example/maker"},
      {"PromoLogoButton", "https://store.example/rocket"},
  };
  for (const auto& [button, url] : cases) {
    MenuRoomWorld w;
    w.start("SettingsRoom", {place(button, 300, 200)});
    w.tap(300, 200);
    // The whole list is compared, so opening the right page twice fails as well.
    EXPECT_EQ(urls_opened(w), std::vector<std::string>{url}) << button;
    EXPECT_FALSE(w.room().exists(Kind::Transition)) << button;
  }
}

TEST(MenuButtons, RateOpensTheSameStorePageOnEveryPlatform) {
  for (OsKind os : {OsKind::IOS, OsKind::Android, OsKind::Other}) {
    GameSetup setup;
    setup.platform.os = os;
    // The platform goes in through the game's constructor, which MenuRoomWorld does not expose, so
    // the game, its links and the two-frame tap are set up by hand here.
    test::TestGame g([](TypeRegistry& t) { register_menu_types(t); }, {}, setup);
    g.game().provide(std::make_shared<ServicesConfig>(test::menu_links()));
    g.start(test::layout(960, 540, {place("Rate", 300, 200)}));
    g.input().pointer_event(1, 300, 200, true, false);
    g.frames(1);
    g.input().pointer_event(1, 300, 200, false, true);
    g.frames(1);
    EXPECT_EQ(g.dialogs().take_calls(),
              std::vector<std::string>{"OpenUrl https://store.example/hopland"});
  }
}

// Link and button must name the same kind of object, or the lookup finds nothing. ASSERT_NE then
// leaves only this helper, and the calling test goes on with its next button.
template <class Link>
void expect_hidden_without_an_address(const char* button) {
  MenuRoomWorld w;
  // Takes the place of the filled-in links that the world's constructor provided, and has to come
  // before the room starts.
  w.t().game().provide(std::make_shared<ServicesConfig>(default_services_config()));
  w.start("SettingsRoom", {place(button, 300, 200)});
  const Link* link = w.room().first_of<Link>();
  ASSERT_NE(link, nullptr) << button;
  EXPECT_FALSE(link->visible) << button;
  EXPECT_FALSE(link->takes_input()) << button;
  w.tap(300, 200);
  EXPECT_TRUE(urls_opened(w).empty()) << button;
}

TEST(MenuButtons, LinkWithoutAnAddressIsHiddenAndOpensNothing) {
  expect_hidden_without_an_address<RateButton>("Rate");
  expect_hidden_without_an_address<FacebookButton>("Facebook");
  expect_hidden_without_an_address<TwitterButton>("Twitter");
  expect_hidden_without_an_address<PromoLogoButton>("PromoLogoButton");
}

TEST(GameServiceButtons, PostWhenTheMenuShowsThemAndAgainBeforeOpening) {
  MenuRoomWorld w;
  {
    // The braces end the Opening before the menu starts, so the save is not held open while the
    // room runs.
    SaveStore::Opening o(w.t().save());
    o.write_number(save_key::world_highscore(2), 52000);
  }
  w.start("MenuRoom", {place("Leaderboards", 200, 200), place("Achievements", 500, 200)});
  w.frames(1);
  // Two service buttons stand in the room but the boards are posted once: a round from each button
  // would make twelve.
  EXPECT_EQ(w.services->count("Score LB_WORLD"), 6);
  EXPECT_EQ(w.services->count("Score LB_WORLD2 52000"), 1);
  EXPECT_EQ(w.services->count("Show"), 0);
  // Empties the list of started sounds, so the checks below see only what the taps play.
  w.t().audio().take_started();

  w.tap(200, 200);
  // The recorder keeps its earlier calls: six posts from entering the menu and six more from the
  // tap.
  EXPECT_EQ(w.services->count("Score LB_WORLD"), 12);
  EXPECT_EQ(w.services->count("ShowLeaderboards"), 1);
  EXPECT_EQ(w.t().audio().take_started(), std::vector<std::string>{"sfx_coin"})
      << "one chime, on release";

  w.tap(500, 200);
  EXPECT_EQ(w.services->count("ShowAchievements"), 1);
  EXPECT_EQ(w.t().audio().take_started(), std::vector<std::string>{"sfx_coin"});
}

TEST(GameServiceButtons, ReenteringTheMenuPostsAgain) {
  MenuRoomWorld w;
  const auto layout = std::vector<PlacedObject>{place("Leaderboards", 200, 200)};
  w.start("MenuRoom", layout);
  w.frames(1);
  w.start("MenuRoom", layout);
  w.frames(1);
  // Both entries use the same recorder, so one post per entry adds up to two.
  EXPECT_EQ(w.services->count("Score LB_WORLD1"), 2);
}

TEST(GameServiceButtons, UnavailableServicesShowNothing) {
  MenuRoomWorld w;
  // The recorder notes calls even when unavailable, so a count of zero proves that the buttons
  // asked first.
  w.services->available = false;
  w.start("MenuRoom", {place("Leaderboards", 200, 200), place("Achievements", 500, 200)});
  w.tap(200, 200);
  w.tap(500, 200);
  EXPECT_EQ(w.services->count("Show"), 0);
}

TEST(PromoLogoButton, ShowsOneOfFivePicturesAndStandsStill) {
  std::set<int> seen;
  for (int run = 0; run < 40; ++run) {
    MenuRoomWorld w;
    // Gives each run its own clock before the room starts: run 0 leaves it alone, run 3 moves it
    // by 23757.
    w.t().clock().advance(run * 7919);
    w.start("MenuRoom", {place("PromoLogoButton", 300, 200)});
    auto* b = w.room().first_of<PromoLogoButton>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->frame_speed, 0);
    const int f = static_cast<int>(b->frame);
    EXPECT_GE(f, 0);
    EXPECT_LT(f, PromoLogoButton::kPictures);
    w.frames(30);
    EXPECT_EQ(static_cast<int>(b->frame), f);
    seen.insert(f);
  }
  // Asks for at least three different pictures in forty runs, not all five, so the test does not
  // hang on the exact picks.
  EXPECT_GT(seen.size(), 2u) << "the pick depends on the clock";
}

TEST(PromoLogoButton, DrawnFlatAtTheButtonsScale) {
  SpriteBank bank;
  Sprite s;
  s.name = "promo_logo";
  s.width = s.height = 150;
  s.origin_x = s.origin_y = 75;
  s.box = {8, 8, 142, 142};
  // Five frames, so whichever picture is picked has art to draw.
  s.frames.resize(5);
  bank.add(s);
  test::TestGame g([](TypeRegistry& t) { register_menu_types(t); }, std::move(bank));
  g.game().provide(std::make_shared<ServicesConfig>(test::menu_links()));
  g.start(test::layout(960, 540, {place("PromoLogoButton", 300, 200)}));
  g.frames(1);
  // Only sprite commands are counted. Exactly one means that no second copy is drawn beneath the
  // button as a shadow.
  int sprites = 0;
  for (const DrawCmd& c : g.game().frame().room)
    if (const auto* d = std::get_if<DrawSpriteCmd>(&c)) {
      ++sprites;
      EXPECT_NE(d->tint, kBlack) << "no shadow";
      EXPECT_DOUBLE_EQ(d->xscale, 1);
    }
  EXPECT_EQ(sprites, 1);
}

}  // namespace
}  // namespace hopland
