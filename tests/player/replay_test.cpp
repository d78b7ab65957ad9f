// The recorded run through the test level, replayed by the headless runner
// and by the same input fed in-process, must end where it ended when it was
// recorded: standing on the highest one-way platform, facing left.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/input_script.hpp"
#include "player_world.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_paths.hpp"

namespace hopland::test {
namespace {

constexpr long kFrames = 700;
constexpr double kEndX = 4852.815715932549;
constexpr double kEndY = 319.7294117647045;  // on the platform whose top is at 320

std::filesystem::path level() { return source_dir().parent_path() / "data/rooms/TestLevel.tmj"; }
std::filesystem::path session() {
  return source_dir().parent_path() / "data/replays/test_level_session.txt";
}

class Replay : public ::testing::Test {
 protected:
  std::filesystem::path dir = test::fresh_temp_dir("hopland-player-replay-");
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(Replay, TheRunnerReplaysTheSessionToItsRecordedEnd) {
  const auto dump = dir / "end.json";
  const auto shot = dir / "end.png";
  const std::string cmd = game_exe().string() + " --headless --room-file " + level().string() +
                          " --input " + session().string() + " --frames " +
                          std::to_string(kFrames) + " --dump " + dump.string() + " --screenshot " +
                          std::to_string(kFrames - 1) + ":" + shot.string() + " 2>" +
                          (dir / "err.txt").string();
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream in(dump);
  const auto d = nlohmann::json::parse(in);
  EXPECT_TRUE(d["errors"].empty());
  int players = 0;
  for (const auto& inst : d["instances"]) {
    if (inst["type"] != "Player") continue;
    ++players;
    EXPECT_NEAR(inst["x"].get<double>(), kEndX, 1e-6);
    EXPECT_NEAR(inst["y"].get<double>(), kEndY, 1e-6);
    EXPECT_EQ(inst["fields"]["grounded"], 1);
    EXPECT_EQ(inst["fields"]["dir"], 0);
  }
  EXPECT_EQ(players, 1);
  // the camera followed the player and stayed inside the room
  EXPECT_NEAR(d["view"]["x"].get<double>(), kEndX - 640, 1e-6);
  EXPECT_EQ(d["view"]["y"], 0);
  // the picture of the end: the player on the platform
  std::ifstream png(shot, std::ios::binary);
  char sig[8] = {};
  png.read(sig, 8);
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

TEST(ReplayInProcess, FeedingTheSameKeysEndsInTheSamePlace) {
  PlayerWorld w;
  w.game().game().set_room_file("TestLevel", level());
  ASSERT_TRUE(w.game().game().start_room("TestLevel"));
  const auto script = load_input_script(session());
  std::size_t next = 0;
  for (long f = 0; f < kFrames; ++f) {
    for (; next < script.size() && script[next].frame <= f; ++next) {
      ASSERT_EQ(script[next].type, ScriptEvent::Type::Key);
      w.key(*key_from_name(script[next].name), script[next].down);
    }
    w.frames(1);
    ASSERT_NE(w.player(), nullptr) << "the player died in frame " << f;
  }
  EXPECT_NEAR(w.p().x, kEndX, 1e-6);
  EXPECT_NEAR(w.p().y, kEndY, 1e-6);
}

}  // namespace
}  // namespace hopland::test
