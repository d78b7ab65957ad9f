// Pictures of the modal panels as the window shows them, rendered offscreen
// into screenshots/ under the test's working folder (the build's tests/).
#include <gtest/gtest.h>

#include "app/load_art.hpp"
#include "platform/screenshot.hpp"
#include "services/local_ad_network.hpp"
#include "services/local_game_services.hpp"
#include "services_fixture.hpp"
#include "support/test_paths.hpp"

namespace hopland {
namespace {

// A level's backdrop behind the panel, so the picture shows the game dimmed.
class Scenery final : public Instance {
 public:
  // Uses the backdrop sprite when the art has one and a plain sky otherwise. The earth and grass
  // strips are drawn afterwards, so they cover the lowest 68 units of either background.
  void draw(Canvas& c) override {
    const SpriteId s = sprites().id("backdrop_grass");
    if (s != kNoSprite)
      c.sprite(s, 0, 0, 0);
    else
      c.rect({0, 0, 640, 360}, Color{100, 180, 230});
    c.rect({0, 300, 640, 360}, Color{120, 84, 52});
    c.rect({0, 292, 640, 300}, Color{88, 178, 76});
  }
};

SpriteBank art() {
  SpriteBank bank;
  std::vector<std::string> errors;
  load_game_art(HOPLAND_DEFAULT_DATA_DIR, bank, errors);
  return bank;
}

// Creating folders that already exist is no error, so the tests can call this in any order.
std::filesystem::path shot(const std::string& name) {
  const auto dir = std::filesystem::current_path() / "screenshots" / "services";
  std::filesystem::create_directories(dir);
  return dir / (name + ".png");
}

// Call it after the frames have run, because it saves the game's current frame. A failed ASSERT
// leaves just this helper and not the calling test. The size check catches a file that was written
// but holds next to nothing.
void save(test::DialogsGame& g, const std::string& name) {
  std::string error;
  const auto file = shot(name);
  ASSERT_TRUE(
      save_screenshot(g.game().frame(), g.game().sprites(), HOPLAND_DEFAULT_DATA_DIR, file, &error))
      << error;
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

class Screenshots : public ::testing::Test {
 protected:
  // Unlike the other service tests, this game takes its settings from the shipped services.json,
  // so names, labels and times in the pictures are the real ones. The lambda registers Scenery so
  // that SetUp can place it by name.
  test::DialogsGame g{
      OsKind::Android, AdBackend::Local, art(),
      [](TypeRegistry& t) { t.add<Scenery>("Scenery", std::nullopt, 100.0); },
      load_services_config(test::source_dir().parent_path() / "data/config/services.json")};
  void SetUp() override { g.start({test::place("Scenery", 0, 0)}); }
};

TEST_F(Screenshots, QuestionDialog) {
  g.dialogs().ask_question("Not enough lives! #Do you want to watch a video to revive?");
  g.frames(2);
  save(g, "question_dialog");
}

TEST_F(Screenshots, Message) {
  g.dialogs().show_message(
      "Sorry, you have no more lives and we don't have more rewarded videos available!");
  g.frames(2);
  save(g, "message");
}

// Mixes finished, partly done (64 and 12.8) and unposted achievements, so one picture shows the
// different states of a row.
TEST_F(Screenshots, AchievementsScreen) {
  auto& s = g.game().get<LocalGameServices>();
  s.post_achievement("ACH_COINS_100", 100);
  s.post_achievement("ACH_COINS_1000", 64);
  s.post_achievement("ACH_COINS_5000", 12.8);
  s.post_achievement("ACH_JUMP_UPGRADE", 100);
  s.post_achievement("ACH_WORLD1", 100);
  s.post_achievement("ACH_WORLD2", 100);
  s.show_achievements();
  g.frames(2);
  save(g, "achievements_screen");
}

// Only coins and the first two worlds get a score; the other rows show how a board looks without
// one.
TEST_F(Screenshots, LeaderboardsScreen) {
  auto& s = g.game().get<LocalGameServices>();
  s.post_score("LB_COINS", 1280);
  s.post_score("LB_WORLD1", 48200);
  s.post_score("LB_WORLD2", 31750);
  s.show_leaderboards();
  g.frames(2);
  save(g, "leaderboards_screen");
}

TEST_F(Screenshots, RewardedVideo) {
  auto& ads = g.game().get<LocalAdNetwork>();
  ads.set_test_devices("DEV-A");
  ads.init_rewarded_video("and-video");
  // The delay is read from the loaded settings, so a changed services.json does not break the
  // test. The extra frame makes up for the fraction the cast drops.
  g.frames(static_cast<int>(ads.settings().load_delay_seconds * 60) + 1);
  ASSERT_GT(ads.show_rewarded_video(), 0);
  // 110 frames are a little under two seconds at 60 a second, which puts some playing time on the
  // panel before the picture is taken.
  g.frames(110);
  save(g, "rewarded_video");
}

}  // namespace
}  // namespace hopland
