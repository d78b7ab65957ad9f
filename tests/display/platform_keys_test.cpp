// The platform's own keys and life cycle: Escape on the desktop and the back
// key on Android pause a level (and leave the pause menu again) and go back
// one screen in the menus; sent to the background, a level pauses at once
// and the save is on the disk; back in the foreground it stays paused.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/game_state.hpp"
#include "core/save_keys.hpp"
#include "core/save_store.hpp"
#include "display_game.hpp"
#include "results/pause_menu.hpp"

namespace hopland::test {
namespace {

const DisplayShape kPhone{"android", 2400, 1080};
const DisplayShape kDesktop{"other", 1280, 720};

void press(DisplayGame& g, Key k) {
  g.input().key_event(k, true);
  g.frames(1);
  g.input().key_event(k, false);
  g.frames(1);
}

void answered_consent(DisplayGame& g) {
  SaveStore::Opening o(*g.game().find<SaveStore>());
  o.write_number(save_key::gdpr, 1);
}

struct BackCase {
  const char* name;
  DisplayShape shape;
  const char* room;
  Key key;
  const char* lands_in;  // the room it leads to; "" when it pauses a level
};

void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class BackKey : public ::testing::TestWithParam<BackCase> {};

TEST_P(BackKey, PausesALevelOrGoesBackOneScreen) {
  const BackCase& c = GetParam();
  DisplayGame g(c.shape);
  answered_consent(g);
  ASSERT_TRUE(g.start(c.room));
  g.frames(90);  // the menus have risen into place
  press(g, c.key);
  if (std::string(c.lands_in).empty()) {
    g.frames(3);
    EXPECT_EQ(game_state().pausa, 1) << "paused";
    ASSERT_NE(g.first_of<PauseMenu>(), nullptr);
    g.frames(30);
    press(g, c.key);
    g.frames(3);
    EXPECT_EQ(game_state().pausa, 0) << "the same key leaves the pause menu";
    return;
  }
  g.frames(40);  // the fade
  EXPECT_EQ(g.room().name(), c.lands_in);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BackKey,
    ::testing::Values(
        BackCase{"phone_level", kPhone, "Tutorial1", Key::Back, ""},
        BackCase{"desktop_level", kDesktop, "Level1", Key::Escape, ""},
        BackCase{"phone_level_select", kPhone, "LevelSelectRoom", Key::Back, "MenuRoom"},
        BackCase{"phone_world_menu", kPhone, "World3MenuRoom", Key::Back, "MenuRoom"},
        BackCase{"desktop_settings", kDesktop, "SettingsRoom", Key::Escape, "MenuRoom"},
        BackCase{"phone_shop", kPhone, "ShopRoom", Key::Back, "MenuRoom"},
        // the main menu is the first screen: nothing to go back to
        BackCase{"phone_main_menu", kPhone, "MenuRoom", Key::Back, "MenuRoom"}),
    [](const auto& info) { return std::string(info.param.name); });

std::string saved_file(const DisplayGame& g) {
  std::ifstream in(g.save_dir() / "gamedata.ini");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Background, PausesTheLevelAtOnceWritesTheSaveAndComesBackPaused) {
  DisplayGame g(kPhone);
  ASSERT_TRUE(g.start("Tutorial1"));
  g.frames(20);
  {
    SaveStore::Opening o(*g.game().find<SaveStore>());
    o.write_number(save_key::money, 1234);
  }
  ASSERT_EQ(game_state().pausa, 0);
  g.game().app_will_enter_background();
  EXPECT_EQ(game_state().pausa, 1) << "paused before another frame runs";
  EXPECT_NE(g.first_of<PauseMenu>(), nullptr);
  EXPECT_NE(saved_file(g).find("money=1234"), std::string::npos) << saved_file(g);

  g.game().app_did_enter_foreground();
  g.frames(120);
  EXPECT_EQ(game_state().pausa, 1) << "still paused when the player comes back";
}

TEST(Background, InAMenuChangesNothingButTheSave) {
  DisplayGame g(kPhone);
  answered_consent(g);
  game_state().pausa = 0;  // a level of an earlier test may have left it paused
  ASSERT_TRUE(g.start("World1MenuRoom"));
  g.frames(10);
  g.game().app_will_enter_background();
  g.game().app_did_enter_foreground();
  g.frames(10);
  EXPECT_EQ(g.room().name(), "World1MenuRoom");
  EXPECT_EQ(game_state().pausa, 0);
  EXPECT_NE(saved_file(g).find("gdpr=1"), std::string::npos);
}

}  // namespace
}  // namespace hopland::test
