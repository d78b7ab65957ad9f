/*
 * Runs the real game program headless through the shell and judges it from outside, by its exit
 * status, its dump files and its error output. Each test works in a scratch folder of its own,
 * which holds the scripts, saves and dumps it needs. Dumps are read back as text to compare two
 * runs byte for byte, or parsed as JSON to look at single fields.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/scratch_dir.hpp"
#include "support/test_paths.hpp"

namespace hopland {
namespace {

std::string read(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

int run(const std::string& args) {
  // The shell splits this line, so a path passed in `args` must not contain spaces. Error output
  // is thrown away; a test that needs it builds its own command.
  const std::string cmd = test::game_exe().string() + " --headless " + args + " 2>/dev/null";
  // On POSIX this is a wait status and not the plain exit code, so callers compare it with 0 and
  // nothing else.
  return std::system(cmd.c_str());
}

class RunnerTest : public ::testing::Test {
 protected:
  std::filesystem::path dir = test::fresh_temp_dir("hopland-runner-");
  void SetUp() override { std::filesystem::create_directories(dir); }
  // remove_all deletes symbolic links without following them, so the built data that the last test
  // links to stays in place.
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(RunnerTest, SameRoomSeedAndScriptGiveIdenticalDumps) {
  const auto room = test::fixture("platform/rooms/walkers_and_script.tmj");
  std::ofstream(dir / "script.txt") << "0 key right down\n10 key space down\n12 key space up\n"
                                       "20 pointer 100 100 down 1\n21 pointer 100 100 up 1\n"
                                       "30 key right up\n";
  for (const char* name : {"a.jsonl", "b.jsonl"}) {
    ASSERT_EQ(run("--room-file " + room.string() + " --input " + (dir / "script.txt").string() +
                  " --seed 7 --frames 40 --dump-every 5 --dump " + (dir / name).string()),
              0);
  }
  const std::string a = read(dir / "a.jsonl");
  EXPECT_EQ(a, read(dir / "b.jsonl"));
  std::istringstream lines(a);
  std::string line;
  int n = 0;
  while (std::getline(lines, line)) {
    auto j = nlohmann::json::parse(line);
    ++n;
    // 40 frames dumped every 5 give 8 lines, for frames 5, 10 and so on up to 40.
    EXPECT_EQ(j["frame"], 5 * n);
    EXPECT_EQ(j["room"], "walkers_and_script");
  }
  EXPECT_EQ(n, 8);
}

TEST_F(RunnerTest, DumpOnlyListsTheInstancesOfOneTypeAndKeepsTheRest) {
  // Dumping every 10 frames of a 10-frame run leaves one line in the file, so the whole file
  // parses as a single JSON value.
  const std::string common = "--room Level1 --save-dir " + (dir / "save").string() +
                             " --frames 10 --dump-every 10 --dump ";
  ASSERT_EQ(run(common + (dir / "all.jsonl").string()), 0);
  ASSERT_EQ(run(common + (dir / "one.jsonl").string() + " --dump-only Player"), 0);
  auto all = nlohmann::json::parse(read(dir / "all.jsonl"));
  auto one = nlohmann::json::parse(read(dir / "one.jsonl"));
  ASSERT_EQ(one["instances"].size(), 1u);
  EXPECT_EQ(one["instances"][0]["type"], "Player");
  EXPECT_GT(all["instances"].size(), 1u);
  for (const auto& i : all["instances"])
    if (i["type"] == "Player") {
      EXPECT_EQ(i, one["instances"][0]) << "the same player";
    }
  // With the lists removed, comparing the whole objects covers all the other fields without naming
  // them.
  all.erase("instances");
  one.erase("instances");
  EXPECT_EQ(all, one) << "the rest of the frame is the same";
}

TEST_F(RunnerTest, BadInputGivesAClearErrorAndAFailingExit) {
  std::ofstream(dir / "bad.txt") << "3 key shift down\n";
  EXPECT_NE(run("--input " + (dir / "bad.txt").string()), 0);
  EXPECT_NE(run("--room-file " + (dir / "missing.tmj").string()), 0);
  EXPECT_NE(run("--frames -3"), 0);
  EXPECT_NE(run("--display 12by5"), 0);
  // The option stands last with no value after it, which must also be refused.
  EXPECT_NE(run("--dump-only"), 0);
}

// The game's data with one sound and one track broken: the run goes on
// without just those two, and names them.
TEST_F(RunnerTest, ABrokenSoundAndTrackAreNamedAndTheRunGoesOn) {
  const std::filesystem::path built = HOPLAND_DEFAULT_DATA_DIR;
  const auto data = dir / "data";
  // These two folders are real and their files linked one by one, so the broken files can be added
  // without writing into the built data. The folders below need no additions and are linked whole.
  for (const char* folder : {"sound", "music"}) {
    std::filesystem::create_directories(data / folder);
    for (const auto& e : std::filesystem::directory_iterator(built / folder))
      std::filesystem::create_symlink(e.path(), data / folder / e.path().filename());
  }
  for (const char* folder : {"art", "rooms", "fonts", "config"})
    std::filesystem::create_directory_symlink(built / folder, data / folder);
  std::ofstream(data / "sound" / "sfx_broken.wav") << "RIFF....WAVEjunk";
  std::ofstream(data / "music" / "broken.ogg") << "OggS and then nothing of use";
  // run() discards the error output, which is what this test reads, so the command is built here
  // and sends it to a file.
  const std::string cmd = test::game_exe().string() + " --headless --data-dir " + data.string() +
                          " --room MenuRoom --frames 5 2>" + (dir / "err.txt").string();
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  const std::string err = read(dir / "err.txt");
  EXPECT_NE(err.find("sfx_broken.wav: has no fmt chunk"), std::string::npos) << err;
  EXPECT_NE(err.find("broken.ogg: not a readable Ogg Vorbis stream"), std::string::npos) << err;
}

}  // namespace
}  // namespace hopland
