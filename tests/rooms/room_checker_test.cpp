// The room checker as a designer runs it: `hopland --check-room FILE...` on
// small faulty maps (tests/rooms/faulty/), each fault reported on one line
// with its file and its object, and `--check-rooms` passing every shipped room.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <memory>

#include "support/test_paths.hpp"

namespace hopland::test {
namespace {

struct Outcome {
  // Stays -1 when popen fails or the command is ended by a signal, which matches neither the 0 nor
  // the 1 the tests expect.
  int status = -1;
  std::string out;
};

// Runs the game through the shell and gathers what it prints. 2>&1 folds error output into
// standard output, so a fault is found whichever stream carries it.
Outcome run_game(const std::string& args) {
  const std::string cmd = game_exe().string() + " " + args + " 2>&1";
  Outcome r;
  std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
  if (!p) return r;
  std::array<char, 4096> buf{};
  while (std::size_t n = fread(buf.data(), 1, buf.size(), p.get())) r.out.append(buf.data(), n);
  // release() gives up the stream before it is closed, so the deleter does not close it a second
  // time. Closing by hand also keeps the exit status, which the deleter would drop.
  const int raw = pclose(p.release());
  // pclose returns a wait status, not the exit code: on Linux a program that exits with 1 gives
  // 256 here, and WEXITSTATUS turns that back into 1.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

struct FaultCase {
  const char* map;
  const char* line;  // what the fault's line says after the file's name
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.map; }

class FaultyRoom : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultyRoom, IsReportedWithItsFileAndObject) {
  const std::string file = fixture(std::string("rooms/faulty/") + GetParam().map).string();
  const Outcome r = run_game("--check-room " + file);
  EXPECT_EQ(r.status, 1) << r.out;
  // The newline pins the end of the fault's text, so extra words after it fail the case.
  EXPECT_NE(r.out.find(file + ": " + GetParam().line + "\n"), std::string::npos) << r.out;
  // The total shows that the one mistake in the map is not reported twice and brings no second
  // fault with it.
  EXPECT_NE(r.out.find("1 room checked, 1 fault\n"), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Checker, FaultyRoom,
    ::testing::Values(
        FaultCase{"no_player.tmj", "Player: the level has no Player"},
        FaultCase{"no_music.tmj", "LevelMusic: the level has no LevelMusic"},
        FaultCase{"no_goal.tmj", "Goal: the level has no Goal"},
        FaultCase{"two_players.tmj", "object 6 'twin' (Player): a second Player"},
        FaultCase{"enemy_over_pit.tmj",
                  "object 6 'faller' (Snail): stands over a pit at the start"},
        FaultCase{
            "pickup_into_pit.tmj",
            "object 6 'lost candy' (PowerUp): slides into a pit before the player can catch it"},
        FaultCase{
            "brick_candy_into_pit.tmj",
            "object 6 'edge brick' (PowerUpBrick): releases a power-up that slides into a pit"},
        FaultCase{"outside.tmj", "object 6 'stray coin' (Coin): outside the room (1920 x 640)"},
        // The game's own whole-layout check, word for word.
        FaultCase{"unknown_type.tmj", "object 6 has unknown type 'Snial'"},
        FaultCase{"wrong_property.tmj", "object 6 (Snail): unknown property 'hspp'"},
        FaultCase{"wrong_picture.tmj",
                  "layer 'objects': object 6: gid: shows a Coin but the object's class is Snail"}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so the name is cut at the dot:
      // "no_player.tmj" becomes "no_player".
      std::string n = info.param.map;
      return n.substr(0, n.find('.'));
    });

TEST(Checker, PassesASoundLevelAndChecksEveryFileGiven) {
  const std::string sound = fixture("rooms/faulty/sound.tmj").string();
  Outcome r = run_game("--check-room " + sound);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, "1 room checked, 0 faults\n");

  const std::string goal = fixture("rooms/faulty/no_goal.tmj").string();
  const std::string music = fixture("rooms/faulty/no_music.tmj").string();
  // The sound room stands between the faulty ones, so the run must go on after a fault and still
  // count all three; one faulty room is enough for status 1.
  r = run_game("--check-room " + goal + " " + sound + " " + music);
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find(goal + ": Goal:"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(music + ": LevelMusic:"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("3 rooms checked, 2 faults\n"), std::string::npos) << r.out;

  // A file that cannot be found has to end in an ordinary exit with 1 that names it, not in a
  // crash, which would give -1.
  r = run_game("--check-room " + fixture("rooms/faulty/missing.tmj").string());
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("missing.tmj"), std::string::npos) << r.out;
}

TEST(Checker, PassesEveryShippedRoom) {
  const Outcome r = run_game("--check-rooms");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find(" rooms checked, 0 faults\n"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace hopland::test
