/*
 * Checks the game services that keep scores and achievements on the local machine, and the
 * functions that work out what to post from the save. The first half posts to LocalGameServices
 * and compares three views of the result: the values kept in memory, the file beside the save, and
 * the log of calls. It then opens the achievement and leaderboard screens and reads their rows.
 * The second half swaps in a Recorder, writes numbers to a save, runs the posting functions on it
 * and compares the exact order of calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/save_keys.hpp"
#include "services/game_service_posts.hpp"
#include "services/local_game_services.hpp"
#include "services/services_screen_panel.hpp"
#include "services_fixture.hpp"

namespace hopland {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string.
std::string read(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// services() is the instance the game itself registered, and file() is where it stores its values,
// in the save folder under its own name.
class LocalGameServicesTest : public ::testing::Test {
 protected:
  test::ServicesGame g{OsKind::Other, AdBackend::Scripted};
  LocalGameServices& services() { return g.game().get<LocalGameServices>(); }
  std::filesystem::path file() { return g.t().save_dir() / LocalGameServices::kFileName; }
};

// Compares the window's services, signed in from the start, with a separately built instance that
// has to be signed in by hand before it keeps a score.
TEST(LocalGameServicesSignIn, TheWindowsGameSignsInAsItStarts) {
  test::DialogsGame window;  // the window's services
  EXPECT_TRUE(window.game().get<GameServices>().is_signed_in());

  test::ServicesGame g(OsKind::Other, AdBackend::Scripted);
  LocalGameServices fresh(g.game(), test::test_config(), g.t().save_dir(), {/*log*/ true, false});
  EXPECT_FALSE(fresh.is_available()) << "not before signing in";
  // A post made before signing in is not kept, yet it still enters the call log; that is why the
  // list below holds the same PostScore line twice, on either side of SignIn.
  fresh.post_score(service_id::lb_coins, 10);
  EXPECT_TRUE(fresh.scores().empty());
  fresh.sign_in();
  EXPECT_TRUE(fresh.is_available());
  fresh.post_score(service_id::lb_coins, 10);
  EXPECT_EQ(fresh.scores().at("LB_COINS"), 10);
  EXPECT_THAT(g.calls(), ElementsAre("GameServices.PostScore LB_COINS 10", "GameServices.SignIn",
                                     "GameServices.PostScore LB_COINS 10"));
}

// Kept values only rise: 250, then 120, then 400 leaves 250, 250, 400, and progress of 40 followed
// by 25 stays at 40. The call log is not filtered this way and holds the five posts as they were
// made.
TEST_F(LocalGameServicesTest, PostsAreKeptAndRecorded) {
  EXPECT_TRUE(services().is_available()) << "the scripted machine's player is signed in";
  services().post_score(service_id::lb_coins, 250);
  services().post_score(service_id::lb_coins, 120);  // a leaderboard keeps the best
  services().post_score(service_id::lb_coins, 400);
  services().post_achievement(service_id::ach_coins_1000, 40);
  services().post_achievement(service_id::ach_coins_1000, 25);  // progress never goes back
  EXPECT_EQ(services().scores().at("LB_COINS"), 400);
  EXPECT_EQ(services().achievements().at("ACH_COINS_1000"), 40);
  EXPECT_THAT(g.calls(), ElementsAre("GameServices.PostScore LB_COINS 250",
                                     "GameServices.PostScore LB_COINS 120",
                                     "GameServices.PostScore LB_COINS 400",
                                     "GameServices.PostAchievement ACH_COINS_1000 40",
                                     "GameServices.PostAchievement ACH_COINS_1000 25"));
}

TEST_F(LocalGameServicesTest, TheirOwnFileBesideTheSaveOutlivesTheGame) {
  services().post_score(service_id::world_leaderboard(3), 12345);
  services().post_achievement(service_id::world_achievement(6), 100);
  {
    // The inner block ends this Opening before the save file is read below.
    SaveStore::Opening o(g.t().save());
    o.write_number(save_key::money, 7);
  }
  // The registered services are still alive here, so the posts must reach the file as they are
  // made and not when the game shuts down.
  const std::string text = read(file());
  EXPECT_THAT(text, HasSubstr("LB_WORLD3=12345"));
  EXPECT_THAT(text, HasSubstr("ACH_WORLD6=100"));
  EXPECT_THAT(read(g.t().save_dir() / "gamedata.ini"), ::testing::Not(HasSubstr("LB_WORLD3")));

  // A second instance on the same folder picks the values up in its constructor, without signing
  // in or posting first.
  LocalGameServices again(g.game(), test::test_config(), g.t().save_dir(), {});
  EXPECT_EQ(again.scores().at("LB_WORLD3"), 12345);
  EXPECT_EQ(again.achievements().at("ACH_WORLD6"), 100);
  EXPECT_THAT(g.game().errors(), IsEmpty());
}

TEST_F(LocalGameServicesTest, AFileThatCannotBeFullyReadIsUsedAsFarAsItReads) {
  std::ofstream(file()) << "[leaderboards]\nLB_COINS=90\nLB_WORLD1=lots\nbroken line\n"
                           "[trophies]\nX=1\n[achievements]\nACH_WORLD1=100\n";
  LocalGameServices read_back(g.game(), test::test_config(), g.t().save_dir(), {});
  EXPECT_EQ(read_back.scores().size(), 1u);
  EXPECT_EQ(read_back.scores().at("LB_COINS"), 90);
  EXPECT_EQ(read_back.achievements().at("ACH_WORLD1"), 100);
  const auto& errors = g.game().errors();
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_THAT(errors[0], HasSubstr("gameservices.ini:3: 'LB_WORLD1' has no number"));
  EXPECT_THAT(errors[1], HasSubstr(":4: expected NAME=VALUE"));
  EXPECT_THAT(errors[2], HasSubstr(":5: unknown section 'trophies'"));
  EXPECT_THAT(errors[3], HasSubstr(":6: 'X' stands outside"));
}

// The name is checked against the configured ones; a post under another name adds an error and no
// score.
TEST_F(LocalGameServicesTest, UnknownNamesAreReportedAndNotKept) {
  services().post_score("LB_NOWHERE", 5);
  EXPECT_TRUE(services().scores().empty());
  ASSERT_EQ(g.game().errors().size(), 1u);
  EXPECT_THAT(g.game().errors()[0], HasSubstr("LB_NOWHERE"));
}

// Availability switched off in the configuration blocks posts and screens alike, and no file is
// created for values that were not kept.
TEST(LocalGameServicesAvailability, NothingIsPostedOrShownWhileUnavailable) {
  ServicesConfig config = test::test_config();
  config.game_services_available = false;
  test::ServicesGame g(OsKind::Other, AdBackend::Scripted, config);
  auto& s = g.game().get<LocalGameServices>();
  EXPECT_FALSE(s.is_available());
  s.post_score(service_id::lb_coins, 10);
  s.post_achievement(service_id::ach_world5_menu, 100);
  g.start();
  s.show_achievements();
  EXPECT_TRUE(s.scores().empty());
  EXPECT_TRUE(s.achievements().empty());
  EXPECT_FALSE(g.modals().is_open());
  EXPECT_FALSE(std::filesystem::exists(g.t().save_dir() / LocalGameServices::kFileName));
}

TEST_F(LocalGameServicesTest, TheAchievementsScreenListsProgressAndCloses) {
  g.start({test::place("GameButton", 0, 0)});
  services().post_achievement(service_id::ach_coins_1000, 40);
  services().post_achievement(service_id::world_achievement(1), 100);
  services().show_achievements();
  g.frames(1);
  ASSERT_TRUE(g.modals().is_open());
  const auto& panel = static_cast<const ServicesScreenPanel&>(*g.modals().front());
  EXPECT_EQ(panel.heading(), "Achievements");
  // There is a row for each known achievement, posted or not, in the order of kAchievements. Row 1
  // is the 1000 coins one and row 7 belongs to world 1.
  ASSERT_EQ(panel.rows().size(), service_id::kAchievements.size());
  EXPECT_EQ(panel.rows()[0].value, "Locked");
  EXPECT_EQ(panel.rows()[1].value, "40%");
  // Progress is posted as a percentage from 0 to 100, while a row's bar runs from 0 to 1, so 40
  // becomes 0.4.
  EXPECT_DOUBLE_EQ(panel.rows()[1].progress, 0.4);
  EXPECT_EQ(panel.rows()[7].value, "Unlocked");
  EXPECT_TRUE(input_blocked(g.game()));
  g.t().input().key_event(Key::Escape, true);
  g.frames(2);
  EXPECT_FALSE(g.modals().is_open());

  services().post_score(service_id::world_leaderboard(2), 800);
  services().show_leaderboards();
  g.frames(1);
  const auto& boards = static_cast<const ServicesScreenPanel&>(*g.modals().front());
  EXPECT_EQ(boards.heading(), "Leaderboards");
  // Coins take row 0, so a world's row index equals its number.
  EXPECT_EQ(boards.rows()[2].value, "Best: 800");
  EXPECT_EQ(boards.rows()[0].value, "No score yet");
}

// The bar is the best score divided by the full mark and held at 1: 800 of 1600 gives 0.5, and
// 5000 of 1600 would be 3.125 but gives 1. A full mark of 0 has to be caught before dividing, so
// 500 coins give an empty bar.
TEST(LocalGameServicesBars, ALeaderboardsBarMeasuresTheBestScoreAgainstItsFullMark) {
  ServicesConfig config = test::test_config();
  for (ServiceEntry& e : config.leaderboards) e.full = 1600;
  config.leaderboards[0].full = 0;  // a board without a full mark shows no bar
  test::ServicesGame g(OsKind::Other, AdBackend::Scripted, config);
  auto& s = g.game().get<LocalGameServices>();
  g.start();
  s.post_score(service_id::lb_coins, 500);
  // A posted score of 0 is still a score: its row reads "Best: 0", not "No score yet", though both
  // bars are empty.
  s.post_score(service_id::world_leaderboard(1), 0);
  s.post_score(service_id::world_leaderboard(2), 800);
  s.post_score(service_id::world_leaderboard(3), 5000);
  s.show_leaderboards();
  g.frames(1);
  const auto& boards = static_cast<const ServicesScreenPanel&>(*g.modals().front());
  EXPECT_EQ(boards.rows()[0].progress, 0);
  EXPECT_EQ(boards.rows()[1].value, "Best: 0");
  EXPECT_EQ(boards.rows()[1].progress, 0);
  EXPECT_DOUBLE_EQ(boards.rows()[2].progress, 0.5);
  EXPECT_EQ(boards.rows()[3].progress, 1);
  EXPECT_EQ(boards.rows()[4].progress, 0);  // no score yet
}

// --- the posts the game makes, read from the save ---

class Recorder final : public GameServices {
 public:
  // Two switches, because being signed in is not enough: is_available() needs both, and sign_in()
  // turns on just the second.
  bool available = true, signed_in = true;
  std::vector<std::string> calls;
  bool is_available() const override { return available && signed_in; }
  bool is_signed_in() const override { return signed_in; }
  void sign_in() override {
    calls.push_back("SignIn");
    signed_in = true;
  }
  // Achievements are recorded with a space and scores with an equals sign, which keeps the two
  // kinds apart in one list. The cast drops fractions, so test values should be whole numbers.
  void post_achievement(std::string_view n, double p) override {
    calls.push_back(std::string(n) + " " + std::to_string(static_cast<int>(p)));
  }
  void post_score(std::string_view n, double v) override {
    calls.push_back(std::string(n) + "=" + std::to_string(static_cast<int>(v)));
  }
  void show_achievements() override { calls.push_back("ShowAchievements"); }
  void show_leaderboards() override { calls.push_back("ShowLeaderboards"); }
};

class PostsTest : public ::testing::Test {
 protected:
  test::TestGame g{[](TypeRegistry&) {}};
  Recorder rec;
  // Opens the save for a single number and lets go of it again, so calls can follow one another
  // and a later with_save() sees the values.
  void write(const std::string& key, double v) {
    SaveStore::Opening o(g.save());
    o.write_number(key, v);
  }
  template <class F>
  void with_save(F f) {
    // The Opening lives just as long as the callback runs, so f must not keep a reference to it.
    SaveStore::Opening o(g.save());
    f(o);
  }
};

// 1500 coins pass the marks of 100 and 1000. A run upgrade of 6 earns both the upgrade and the
// maximum achievement. For a world's last level a star value of 1 means unlocked and 2 or more
// finished, so levels 10 and 30 count for worlds 1 and 5 while level 15 gives nothing for world 2.
TEST_F(PostsTest, MenuAchievementsFollowTheirConditions) {
  write(std::string(save_key::money), 1500);
  write(std::string(save_key::run_upgrade), 6);
  write(save_key::star_key(10), 2);  // world 1 finished
  write(save_key::star_key(15), 1);  // world 2's last level only unlocked
  write(save_key::star_key(30), 4);  // world 5 finished
  with_save([&](auto& o) { post_menu_achievements(rec, o); });
  EXPECT_THAT(rec.calls,
              ElementsAre("ACH_COINS_100 100", "ACH_COINS_1000 100", "ACH_RUN_UPGRADE 100",
                          "ACH_MAX_UPGRADE 100", "ACH_WORLD1 100", "ACH_WORLD5_MENU 100"));
}

TEST_F(PostsTest, PostsThatNeedTheServiceAreSkippedWhenItIsUnavailable) {
  write(std::string(save_key::money), 30000);
  write(std::string(save_key::jump_upgrade), 6);
  write(save_key::star_key(35), 3);
  write(save_key::world_highscore(4), 9000);
  // The player stays signed in; the service alone is down, and that is enough to hold back the
  // three guarded functions.
  rec.available = false;
  with_save([&](auto& o) {
    post_menu_achievements(rec, o);
    post_world_achievements(rec, o);
    post_coin_balance(rec, o);
  });
  EXPECT_THAT(rec.calls, IsEmpty());
  // the leaderboards button posts the highscores without asking
  with_save([&](auto& o) { post_world_highscores(rec, o); });
  // Worlds without a saved highscore are posted as 0 and not left out, so the list has six entries
  // whatever the save holds.
  EXPECT_THAT(rec.calls, ElementsAre("LB_WORLD1=0", "LB_WORLD2=0", "LB_WORLD3=0", "LB_WORLD4=9000",
                                     "LB_WORLD5=0", "LB_WORLD6=0"));
}

TEST_F(PostsTest, TheMenuButtonsSignInPostAndOpenTheirScreen) {
  write(std::string(save_key::money), 321);
  write(save_key::star_key(20), 2);
  rec.signed_in = false;
  with_save([&](auto& o) { open_achievements(rec, o); });
  // Signing in comes first, since posts need an available service, and the screen comes last so
  // that it can show the new values. The 321 coins earn nothing here: this button posts the world
  // achievements, and the coin ones belong to post_menu_achievements().
  EXPECT_THAT(rec.calls, ElementsAre("SignIn", "ACH_WORLD3 100", "ShowAchievements"));
  rec.calls.clear();
  with_save([&](auto& o) {
    open_leaderboards(rec, o);
    post_coin_balance(rec, o);
  });
  // The first button already signed the player in, so no second SignIn comes before the scores.
  // The six world scores fill places 0 to 5, the screen is at 6, and the coin balance follows from
  // its own call.
  EXPECT_EQ(rec.calls.front(), "LB_WORLD1=0");
  EXPECT_EQ(rec.calls[6], "ShowLeaderboards");
  EXPECT_EQ(rec.calls.back(), "LB_COINS=321");
}

}  // namespace
}  // namespace hopland
