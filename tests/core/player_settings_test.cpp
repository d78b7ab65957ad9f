#include "core/player_settings.hpp"

#include <gtest/gtest.h>

#include "core/save_keys.hpp"
#include "platform/input.hpp"
#include "save_test_support.hpp"

namespace hopland {
namespace {

// A save edited by hand or written by something else must still give a game
// that sounds, shows its controls and answers every action.
TEST(PlayerSettings, ValuesOutOfRangeAndBadBindingsReadAsSoundSettings) {
  struct Case {
    const char* lines;
    PlayerSettings expected;
  };
  PlayerSettings clamped;
  clamped.music_volume = 0;
  clamped.effects_volume = 1;
  clamped.touch_size = PlayerSettings::kTouchSizeMax;
  clamped.touch_opacity = PlayerSettings::kTouchOpacityMin;
  PlayerSettings first_wins;  // left takes D first; right asking for D as well keeps its arrow
  first_wins.bindings.keys[0] = KeyCode::D;
  first_wins.bindings.pad[2] = 3;
  const Case cases[] = {
      {"music volume=-2\neffects volume=7\ntouch size=9\ntouch opacity=0\n", clamped},
      // unknown key, reserved keys, a button the pad lacks, the guide button
      {"key left=9999\nkey right=41\nkey jump=270\npad left=99\npad jump=5\npad throw=1.5\n", {}},
      {"key right=7\nkey left=7\npad jump=3\npad throw=3\n", first_wins},
      {"reduce flashing=3\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    test::TempDir dir;
    test::write_text(dir.save(), std::string("[save1]\n") + c.lines);
    SaveStore store(dir.path());
    EXPECT_EQ(read_player_settings(store), c.expected);
  }
}

TEST(PlayerSettings, GivingAnActionAnotherActionsKeySwapsThem) {
  ControlBindings b;
  EXPECT_TRUE(b.bind_key(PlayAction::Jump, KeyCode::Z));
  EXPECT_EQ(b.key(PlayAction::Jump), KeyCode::Z);
  EXPECT_EQ(b.key(PlayAction::Throw), KeyCode::Space);
  EXPECT_FALSE(b.bind_key(PlayAction::Jump, KeyCode::Escape));
  EXPECT_FALSE(b.bind_pad(PlayAction::Jump, kPadGuide));
  EXPECT_EQ(b.key(PlayAction::Jump), KeyCode::Z);
}

}  // namespace
}  // namespace hopland
