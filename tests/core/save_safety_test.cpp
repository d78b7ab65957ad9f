// What the save store does with files that are not what they should be, and
// with a disk that fails: nothing the player had is destroyed, nothing made
// from defaults replaces it, and a save that cannot be written is said.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>

#include "core/save_keys.hpp"
#include "core/save_store.hpp"
#include "core/save_test_support.hpp"

namespace hopland {
namespace {

using test::load_values;
using test::read_text;
using test::TempDir;
using test::Values;
using test::write_text;

std::filesystem::path aside(const TempDir& dir, int n) {
  return dir.path() / ("gamedata.ini.unreadable-" + std::to_string(n));
}

class NonFiniteValue : public ::testing::TestWithParam<const char*> {};

TEST_P(NonFiniteValue, CountsAsAbsentAndTheFileIsKeptAside) {
  TempDir dir;
  const std::string text = std::string("[save1]\nmoney=") + GetParam() + "\nstars=3\n";
  write_text(dir.save(), text);
  SaveStore store(dir.path());
  store.open();
  EXPECT_EQ(store.read_number(save_key::money, 7), 7);
  EXPECT_EQ(store.read_number(save_key::stars, 0), 3);
  ASSERT_FALSE(store.faults().empty());
  EXPECT_NE(store.faults().front().find("money"), std::string::npos) << store.faults().front();
  add_money(store, 5);
  store.close();
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(read_text(aside(dir, 1)), text);
  EXPECT_EQ(load_values(dir.path()), (Values{{"money", 5}, {"stars", 3}}));
}

INSTANTIATE_TEST_SUITE_P(Texts, NonFiniteValue,
                         ::testing::Values("nan", "-nan", "NaN", "inf", "-inf", "infinity", "1e309",
                                           "-1e309", "\"nan\""));

TEST(SaveValues, ANonFiniteValueIsNeverStored) {
  TempDir dir;
  SaveStore store(dir.path());
  store.open();
  store.write_number(save_key::money, DBL_MAX);
  store.write_number(save_key::money, std::numeric_limits<double>::quiet_NaN());
  store.write_number(save_key::stars, std::numeric_limits<double>::infinity());
  EXPECT_EQ(add_money(store, DBL_MAX), DBL_MAX) << "an overflow leaves the wallet as it was";
  store.close();
  store.flush();
  EXPECT_EQ(load_values(dir.path()), (Values{{"money", DBL_MAX}}));
}

TEST(SaveAside, AThousandOldCopiesNeitherStopASaveNorStay) {
  TempDir dir;
  for (int n = 1; n <= 1000; ++n) write_text(aside(dir, n), "old " + std::to_string(n));
  const std::string broken = "[save1]\nmoney=12\nsta";
  write_text(dir.save(), broken);
  SaveStore store(dir.path());
  store.open();
  store.write_number(save_key::revive, 1);
  store.close();
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(store.kept_aside(), aside(dir, 1001));
  EXPECT_EQ(read_text(aside(dir, 1001)), broken);
  EXPECT_EQ(load_values(dir.path()), (Values{{"money", 12}, {"revive", 1}}));
  int left = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    left += entry.path().filename().string().rfind("gamedata.ini.unreadable-", 0) == 0 ? 1 : 0;
  EXPECT_EQ(left, static_cast<int>(SaveStore::kAsideCopiesKept));
  EXPECT_TRUE(std::filesystem::exists(aside(dir, 997)));
  EXPECT_FALSE(std::filesystem::exists(aside(dir, 996)));
}

TEST(SaveAside, SectionsOfAFileKeptAsideAreNotCarriedForward) {
  TempDir dir;
  // Random bytes that happen to look like a section and a value.
  const std::string text = "[save1]\nmoney=5\n\x01\x02 garbage\n[x]\nk=v\n";
  write_text(dir.save(), text);
  SaveStore store(dir.path());
  store.open();
  add_money(store, 5);
  store.close();
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(read_text(dir.save()), "[save1]\nmoney=10\n");
  EXPECT_EQ(read_text(aside(dir, 1)), text);
}

// Runs `body` in a child process and says whether it exited with 0 within
// a few seconds (a blocked open would hang the child, not the test).
bool finishes_cleanly(const std::function<bool()>& body) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(5);
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(SaveFiles, AFifoUnderTheSaveNameIsRefusedWithoutBlocking) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.save().c_str(), 0644), 0);
  EXPECT_TRUE(finishes_cleanly([&] {
    SaveStore store(dir.path());
    store.set_reporter([](const std::string&) {});
    store.open();
    const bool defaults = store.read_number(save_key::money, 3) == 3 && !store.faults().empty();
    store.write_number(save_key::mute, 1);
    store.close();
    return defaults && !store.flush() && store.saving_fails();
  }));
  struct stat info {};
  ASSERT_EQ(::lstat(dir.save().c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "not replaced: it was never read";
}

TEST(SaveFiles, AFifoLeftAsTheTemporaryFileDoesNotBlockAndIsClearedForTheNextTry) {
  TempDir dir;
  const auto temp = dir.path() / "gamedata.ini.tmp";
  ASSERT_EQ(::mkfifo(temp.c_str(), 0644), 0);
  EXPECT_TRUE(finishes_cleanly([&] {
    SaveStore store(dir.path());
    store.set_reporter([](const std::string&) {});
    store.open();
    store.write_number(save_key::mute, 1);
    store.close();
    store.flush();
    return store.flush();  // the next try at the latest
  }));
  EXPECT_EQ(load_values(dir.path()), (Values{{"mute", 1}}));
}

TEST(SaveFailure, IsReportedOnceKeptInMemoryAndTriedAgainUntilItWorks) {
  TempDir dir;
  write_text(dir.save(), "[save1]\nmoney=100\n");
  PosixFileSystem posix;
  FaultyFileSystem files(posix);
  files.fail_kind(FileStep::Create);  // a full disk
  std::vector<std::string> reports;
  SaveStore store(dir.path(), files);
  store.set_reporter([&](const std::string& line) { reports.push_back(line); });
  for (int coin = 0; coin < 3; ++coin) {
    {
      SaveStore::Opening save(store);
      add_money(store, 5);
    }
    for (int frame = 0; frame < SaveStore::kFramesBetweenWrites; ++frame) store.end_frame();
    EXPECT_FALSE(store.flush());
  }
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("gamedata.ini"), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find("cannot be saved"), std::string::npos) << reports[0];
  EXPECT_TRUE(store.saving_fails());
  EXPECT_GT(files.step_log().size(), 3u) << "each interval tries again";
  EXPECT_EQ(read_text(dir.save()), "[save1]\nmoney=100\n");

  files.heal();
  for (int frame = 0; frame < SaveStore::kFramesBetweenWrites; ++frame) store.end_frame();
  EXPECT_FALSE(store.saving_fails());
  EXPECT_FALSE(store.has_unsaved_changes());
  EXPECT_EQ(reports.size(), 2u) << "and once more when it works again";
  EXPECT_EQ(load_values(dir.path()), (Values{{"money", 115}}));
}

// A kill is not a power loss: only the order of the steps shows that a save
// is flushed before it replaces the old one and that the rename is made
// durable.
TEST(SaveDurability, ASaveReachesTheDiskInTheDurableOrder) {
  struct Case {
    const char* name;
    std::string old_text;
    bool kept_aside;
  };
  for (const Case& c : {Case{"CleanSave", "[save1]\nmoney=1\n", false},
                        Case{"UnreadableSave", "[save1]\nmoney=oops\n", true}}) {
    TempDir dir;
    write_text(dir.save(), c.old_text);
    PosixFileSystem posix;
    FaultyFileSystem files(posix);
    SaveStore store(dir.path(), files);
    store.open();
    store.write_number(save_key::money, 2);
    store.close();
    ASSERT_TRUE(store.flush()) << c.name;
    const auto temp = dir.path() / "gamedata.ini.tmp";
    const auto replace = [&](const std::filesystem::path& target) {
      return std::vector<LoggedStep>{
          {FileStep::Create, temp},   {FileStep::Write, temp},
          {FileStep::Flush, temp},    {FileStep::Close, temp},
          {FileStep::Rename, target}, {FileStep::FlushDirectory, dir.path()}};
    };
    std::vector<LoggedStep> expected;
    if (c.kept_aside) expected = replace(aside(dir, 1));
    for (const LoggedStep& step : replace(dir.save())) expected.push_back(step);
    ASSERT_EQ(files.step_log().size(), expected.size()) << c.name;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(files.step_log()[i].step, expected[i].step)
          << c.name << " step " << i + 1 << ": " << file_step_name(files.step_log()[i].step);
      EXPECT_EQ(files.step_log()[i].file, expected[i].file) << c.name << " step " << i + 1;
    }
  }
}

// While the save cannot be read its values are unknown: a coin still adds to
// the wallet the file holds, and nothing worked out from a default replaces
// what is stored.
TEST(SaveReadError, ATransientFaultNeverLetsDefaultsReplaceStoredValues) {
  TempDir dir;
  const std::string text = "[save1]\nmoney=1000\n7=4\nstars=9\nrevive=0\n";
  write_text(dir.save(), text);
  PosixFileSystem posix;
  FaultyFileSystem files(posix);
  files.fail_reads(true);
  SaveStore store(dir.path(), files);
  store.set_reporter([](const std::string&) {});

  for (int coin = 0; coin < 6; ++coin) {
    SaveStore::Opening save(store);
    add_money(store, 5);
  }
  {
    // A level finished with fewer stars than the file holds: the key reads
    // as locked and the balance as 0, so nothing of this may be written.
    SaveStore::Opening save(store);
    raise_star_key(store, 7, 3);
    save.write_number(save_key::money, save.read_number(save_key::money, 0) - 10);
  }
  {
    SaveStore::Opening save(store);
    save.write_number(save_key::revive, 1);  // made from nothing read: it may wait
    EXPECT_EQ(save.read_number(save_key::revive, 0), 1);
  }
  for (int frame = 0; frame < 3 * SaveStore::kFramesBetweenWrites; ++frame) store.end_frame();
  EXPECT_FALSE(store.flush());
  EXPECT_TRUE(store.saving_fails());
  EXPECT_EQ(read_text(dir.save()), text) << "the file is never replaced while unread";
  EXPECT_EQ(store.dropped_writes(), 3);

  files.heal();
  {
    SaveStore::Opening save(store);
    EXPECT_EQ(save.read_number(save_key::money, 0), 1030);
    EXPECT_EQ(save.read_number(save_key::star_key(7), 0), 4);
    EXPECT_EQ(save.read_number(save_key::stars, 0), 9);
  }
  ASSERT_TRUE(store.flush());
  EXPECT_FALSE(store.saving_fails());
  EXPECT_EQ(load_values(dir.path()),
            (Values{{"money", 1030}, {"7", 4}, {"stars", 9}, {"revive", 1}}));
  EXPECT_FALSE(std::filesystem::exists(aside(dir, 1))) << "the file read cleanly in the end";
}

}  // namespace
}  // namespace hopland
