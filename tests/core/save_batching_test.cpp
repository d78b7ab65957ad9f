// The save reaches the disk in batches: a coin costs its frame no disk wait,
// and what was saved is on the disk a few frames later, at once when the room
// ends, when the game pauses and when the app is left; a disk that refuses
// the save puts a notice on the screen until it takes it again.
#include <gtest/gtest.h>

#include <algorithm>

#include "controls/controls_world.hpp"
#include "core/save_notice.hpp"
#include "core/save_test_support.hpp"
#include "core/save_upkeep.hpp"

namespace hopland::test {
namespace {

constexpr double kCoinX = kStartX + 120;

class SaveBatching : public ::testing::Test {
 protected:
  void SetUp() override {
    auto store = std::make_shared<SaveStore>(w.t().save_dir(), files);
    store->set_reporter([this](const std::string& line) { reports.push_back(line); });
    w.game().provide(store);
    w.game().set_room_file("MenuRoom", fixture("controls/rooms/menu_room.tmj"));
    start_level(400);
  }

  // The level with three coins in a row, `gap` apart.
  void start_level(double gap) {
    w.start({place("Coin", kCoinX, kGroundTop - 40), place("Coin", kCoinX + gap, kGroundTop - 40),
             place("Coin", kCoinX + 2 * gap, kGroundTop - 40)});
    w.frames(2 * SaveStore::kMostFramesWaiting);  // what the level's start wrote is on the disk
    files.reset_counts();
  }

  // Walks right until the next coin is taken; false when none was.
  bool walk_to_next_coin() {
    const double before = game_state().coins;
    w.key(Key::Right, true);
    for (int f = 0; f < 120 && game_state().coins == before; ++f) w.frames(1);
    w.key(Key::Right, false);
    return game_state().coins > before;
  }
  int saves_written() {
    const auto save = w.t().save_dir() / SaveStore::kFileName;
    return static_cast<int>(std::count_if(
        files.step_log().begin(), files.step_log().end(),
        [&](const LoggedStep& s) { return s.step == FileStep::Rename && s.file == save; }));
  }
  double money_on_disk() {
    const Values values = load_values(w.t().save_dir());
    const auto found = values.find("money");
    return found == values.end() ? 0 : found->second;
  }

  PosixFileSystem posix;
  FaultyFileSystem files{posix};
  std::vector<std::string> reports;
  ControlsWorld w;
};

TEST_F(SaveBatching, ACoinWaitsForNoDiskInItsFrameAndIsOnTheDiskSoonAfter) {
  ASSERT_TRUE(walk_to_next_coin());
  EXPECT_TRUE(files.step_log().empty()) << "the coin's frame touched the disk";
  EXPECT_EQ(money_on_disk(), 0);
  w.frames(SaveStore::kFramesBetweenWrites);
  EXPECT_EQ(money_on_disk(), 5);
  EXPECT_EQ(saves_written(), 1);
  EXPECT_EQ(files.step_log().back().step, FileStep::FlushDirectory);
}

TEST_F(SaveBatching, CoinsInARowShareTheirWrites) {
  start_level(60);
  int frames = 0;
  for (int coin = 0; coin < 3; ++coin) {
    const long before = w.game().frame_number();
    ASSERT_TRUE(walk_to_next_coin()) << "coin " << coin;
    frames += static_cast<int>(w.game().frame_number() - before);
  }
  w.frames(SaveStore::kMostFramesWaiting);
  frames += SaveStore::kMostFramesWaiting;
  EXPECT_EQ(money_on_disk(), 15);
  EXPECT_LE(saves_written(), frames / SaveStore::kFramesBetweenWrites) << frames << " frames";
  EXPECT_LT(saves_written(), 3) << "not one save per coin";
}

struct AtOnce {
  const char* name;
  void (*act)(ControlsWorld&);
  int frames;  // after the act, before the disk is looked at
};

class SaveAtOnce : public SaveBatching, public ::testing::WithParamInterface<AtOnce> {};

TEST_P(SaveAtOnce, TheWalletIsOnTheDisk) {
  ASSERT_TRUE(walk_to_next_coin());
  GetParam().act(w);
  w.frames(GetParam().frames);
  EXPECT_EQ(money_on_disk(), 5);
}

INSTANTIATE_TEST_SUITE_P(
    When, SaveAtOnce,
    ::testing::Values(
        AtOnce{"TheRoomEnds", [](ControlsWorld& w) { w.game().goto_room("MenuRoom"); }, 1},
        AtOnce{"TheGamePauses", [](ControlsWorld& w) { w.press_pause(); }, 1},
        AtOnce{"TheAppIsLeft", [](ControlsWorld& w) { EXPECT_TRUE(flush_save(w.game())); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveBatching, ADiskThatRefusesTheSaveShowsTheNoticeUntilItTakesIt) {
  files.fail_kind(FileStep::Create);
  ASSERT_TRUE(walk_to_next_coin());
  EXPECT_EQ(w.count("SaveNotice"), 0);
  w.frames(SaveStore::kFramesBetweenWrites + 1);
  ASSERT_EQ(w.count("SaveNotice"), 1);
  ASSERT_EQ(reports.size(), 1u);
  const auto& screen = w.game().frame().screen;
  const bool drawn = std::any_of(screen.begin(), screen.end(), [](const DrawCmd& c) {
    const auto* t = std::get_if<DrawTextCmd>(&c);
    return t && t->text == SaveNotice::kText;
  });
  EXPECT_TRUE(drawn);
  w.game().goto_room("MenuRoom");
  w.frames(2);
  ASSERT_EQ(w.room().name(), "MenuRoom");
  EXPECT_EQ(w.count("SaveNotice"), 1) << "every room shows it while saving fails";
  EXPECT_EQ(reports.size(), 1u) << "said once";

  files.heal();
  w.frames(SaveStore::kFramesBetweenWrites + 1);
  EXPECT_EQ(w.count("SaveNotice"), 0);
  EXPECT_EQ(money_on_disk(), 5);
}

}  // namespace
}  // namespace hopland::test
