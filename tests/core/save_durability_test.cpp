// A save must survive what phones do to it: a full disk or a failing card
// at any step of a write, and the app being killed at any moment. Each case
// below breaks one step of a save and then looks at the directory the way
// the next launch would: it must hold the old save or the new one, whole,
// and a save that could not be read must still exist byte for byte.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <optional>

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

constexpr int kLevels = 35;

// The save before: every level finished with one star, some coins, a death
// position.
std::string old_clean_text() {
  std::string text = "[save1]\n";
  for (int n = 1; n <= kLevels; ++n) text += std::to_string(n) + "=2\n";
  return text + "money=100\ndeathxpos=1.5\n";
}

Values old_values() {
  Values values;
  for (int n = 1; n <= kLevels; ++n) values[std::to_string(n)] = 2;
  values["money"] = 100;
  values["deathxpos"] = 1.5;
  return values;
}

// What one opening writes: every key changes and one is new, so a file
// holding a mix of both would be noticed.
void write_new(SaveStore& store) {
  for (int n = 1; n <= kLevels; ++n) store.write_number(save_key::star_key(n), 4);
  store.write_number(save_key::money, 105);
  store.write_number(save_key::deathxpos, -7.25);
  store.write_number(save_key::gdpr, 1);
}

struct Scenario {
  const char* name;
  std::optional<std::string> old_text;  // none: a first launch
  Values old;                           // what the old file reads as
  bool make_dir = true;                 // false: the save directory is not there yet
};

Values new_values(const Scenario& scenario) {
  Values values = scenario.old;
  for (int n = 1; n <= kLevels; ++n) values[std::to_string(n)] = 4;
  values["money"] = 105;
  values["deathxpos"] = -7.25;
  values["gdpr"] = 1;
  return values;
}

std::vector<Scenario> scenarios() {
  const std::string unreadable = old_clean_text() + "stars=lots\ncontrols=";
  return {
      {"FirstLaunch", std::nullopt, {}},
      {"FirstLaunchWithoutDirectory", std::nullopt, {}, false},
      {"CleanSave", old_clean_text(), old_values()},
      {"UnreadableSave", unreadable, old_values()},
  };
}

std::filesystem::path save_dir(const TempDir& dir, const Scenario& scenario) {
  return scenario.make_dir ? dir.path() : dir.path() / "prefs";
}

void set_up(const TempDir& dir, const Scenario& scenario) {
  if (scenario.old_text)
    write_text(save_dir(dir, scenario) / SaveStore::kFileName, *scenario.old_text);
}

enum class Found { Old, New };

// Looks at the directory as the next launch would. Fails the test unless
// it holds the whole old save or the whole new one.
std::optional<Found> inspect(const std::filesystem::path& dir, const Scenario& scenario,
                             const std::string& what) {
  const auto save = dir / SaveStore::kFileName;
  // An unreadable original is kept aside whole or not at all.
  std::error_code ignored;
  if (std::filesystem::is_directory(dir)) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (entry.path().filename().string().rfind("gamedata.ini.unreadable-", 0) == 0) {
        EXPECT_TRUE(scenario.old_text && read_text(entry.path()) == *scenario.old_text)
            << what << ": " << entry.path() << " is not the original";
      }
    }
  }
  const bool exists = std::filesystem::exists(save, ignored);
  const Values values = exists ? load_values(dir) : Values{};
  if (exists && values == new_values(scenario)) return Found::New;
  const bool old_intact =
      scenario.old_text ? exists && read_text(save) == *scenario.old_text : !exists;
  if (old_intact) return Found::Old;
  ADD_FAILURE() << what << ": the save is neither the old one nor the new one:\n"
                << (exists ? read_text(save) : std::string("(no file)"));
  return std::nullopt;
}

int count_clean_steps(const Scenario& scenario) {
  TempDir dir;
  set_up(dir, scenario);
  PosixFileSystem posix;
  FaultyFileSystem files(posix);
  SaveStore store(save_dir(dir, scenario), files);
  store.open();
  write_new(store);
  store.close();
  store.flush();
  return files.steps();
}

TEST(SaveDurability, AFailureAtAnyStepLeavesTheOldOrTheNewSaveAndTheNextTrySavesIt) {
  int cases = 0;
  for (const Scenario& scenario : scenarios()) {
    const int steps = count_clean_steps(scenario);
    ASSERT_GE(steps, 5) << scenario.name;
    for (const bool from_then_on : {false, true}) {
      for (int k = 1; k <= steps; ++k) {
        const std::string what = std::string(scenario.name) +
                                 (from_then_on ? ", from step " : ", step ") + std::to_string(k);
        TempDir dir;
        set_up(dir, scenario);
        const auto where = save_dir(dir, scenario);
        PosixFileSystem posix;
        FaultyFileSystem files(posix);
        if (from_then_on) {
          files.fail_from(k);
        } else {
          files.fail_step(k);
        }
        SaveStore store(where, files);
        store.open();
        write_new(store);
        store.close();
        store.flush();
        EXPECT_TRUE(store.has_unsaved_changes()) << what;
        inspect(where, scenario, what);
        // The values are still there, in memory and for the player, and the
        // next close tries again: a passing fault is then over, a lasting
        // one still keeps the save where it was.
        store.open();
        EXPECT_EQ(store.read_number(save_key::money, 0), 105) << what;
        store.close();
        store.flush();
        EXPECT_EQ(store.has_unsaved_changes(), from_then_on) << what;
        inspect(where, scenario, what + ", second close");

        files.heal();
        store.open();
        store.close();
        store.flush();
        EXPECT_FALSE(store.has_unsaved_changes()) << what;
        EXPECT_EQ(inspect(where, scenario, what + ", retried"), Found::New) << what;
        EXPECT_FALSE(std::filesystem::exists(where / "gamedata.ini.tmp")) << what;
        ++cases;
      }
    }
  }
  RecordProperty("cases", cases);
  std::cout << "[ cases    ] " << cases << " failing steps tried\n";
}

TEST(SaveDurability, AnUnreadableSaveIsNotReplacedWhenKeepingItAsideFails) {
  const Scenario scenario = scenarios()[3];
  TempDir dir;
  set_up(dir, scenario);
  PosixFileSystem posix;
  FaultyFileSystem files(posix);
  files.fail_kind(FileStep::Rename);
  SaveStore store(dir.path(), files);
  for (int attempt = 0; attempt < 3; ++attempt) {
    store.open();
    write_new(store);
    store.close();
    store.flush();
  }
  EXPECT_EQ(read_text(dir.save()), *scenario.old_text);
  EXPECT_FALSE(store.kept_aside());
  files.heal();
  store.open();
  store.close();
  store.flush();
  EXPECT_EQ(read_text(dir.path() / "gamedata.ini.unreadable-1"), *scenario.old_text);
  EXPECT_EQ(load_values(dir.path()), new_values(scenario));
}

// The child process saves through a file layer that stops it before its
// k-th step (writes go out 16 bytes a step); the parent kills it there with
// SIGKILL, as a phone kills an app, and then launches on what is left.
TEST(SaveDurability, AKillAtAnyStepOfASaveLeavesTheOldOrTheNewSave) {
  int cases = 0;
  for (const Scenario& scenario : scenarios()) {
    bool finished = false;
    for (int k = 1; k <= 500 && !finished; ++k) {
      const std::string what =
          std::string(scenario.name) + ", killed before step " + std::to_string(k);
      TempDir dir;
      set_up(dir, scenario);
      const auto where = save_dir(dir, scenario);
      int pipe_fds[2];
      ASSERT_EQ(::pipe(pipe_fds), 0);
      std::fflush(nullptr);
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        ::close(pipe_fds[0]);
        int step = 0;
        PosixFileSystem files(
            [&](FileStep) {
              if (++step == k) {
                const char stopped = 's';
                (void)::write(pipe_fds[1], &stopped, 1);
                for (;;) ::pause();
              }
            },
            16);
        SaveStore store(where, files);
        store.open();
        write_new(store);
        store.close();
        store.flush();
        const char done = store.has_unsaved_changes() ? 'f' : 'd';
        (void)::write(pipe_fds[1], &done, 1);
        ::_exit(0);
      }
      ::close(pipe_fds[1]);
      char report = 0;
      const ssize_t got = ::read(pipe_fds[0], &report, 1);
      ::close(pipe_fds[0]);
      if (got == 1 && report == 's') ::kill(child, SIGKILL);
      int status = 0;
      ::waitpid(child, &status, 0);
      ASSERT_EQ(got, 1) << what << ": the child died on its own";
      ASSERT_NE(report, 'f') << what << ": the save failed without a fault";

      const auto found = inspect(where, scenario, what);
      if (report == 'd') {
        EXPECT_EQ(found, Found::New) << what;
        finished = true;
      }
      // Whatever the kill left (a stray temporary file included), the next
      // launch saves normally.
      SaveStore next_launch(where);
      next_launch.open();
      write_new(next_launch);
      next_launch.close();
      next_launch.flush();
      EXPECT_FALSE(next_launch.has_unsaved_changes()) << what;
      EXPECT_EQ(inspect(where, scenario, what + ", next launch"), Found::New) << what;
      ++cases;
    }
    EXPECT_TRUE(finished) << scenario.name;
  }
  RecordProperty("cases", cases);
  std::cout << "[ cases    ] " << cases << " kill points tried\n";
}

}  // namespace
}  // namespace hopland
