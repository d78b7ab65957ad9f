/*
 * Checks SaveStore against files in a temporary directory: the text it leaves on disk, the values
 * it reads back and the faults it reports. Tests plant a save or start without one, open the
 * store, use it, close it, and mostly flush before looking at the disk. Some call open and close
 * themselves; others let a scoped SaveStore::Opening do it. A second store on the same directory,
 * often inside load_values, stands for a new launch. Two parameterised suites supply file texts,
 * one that must read without faults and one that must be kept aside before a rewrite.
 */
#include "core/save_store.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "core/save_keys.hpp"
#include "core/save_test_support.hpp"

namespace hopland {
namespace {

using test::load_values;
using test::read_text;
using test::TempDir;
using test::Values;
using test::write_text;

// gtest builds a new fixture for each test, so no save leaks from one test to the next. A store
// local to the test body is destroyed before dir_ removes the directory.
class SaveStoreTest : public ::testing::Test {
 protected:
  TempDir dir_;
};

TEST_F(SaveStoreTest, FreshInstallReadsEachSitesDefaultAndCreatesNothing) {
  SaveStore store(dir_.path());
  store.open();
  EXPECT_EQ(store.read_number(save_key::lives, 2), 2);
  EXPECT_EQ(store.read_number(save_key::easy, 1), 1);
  EXPECT_EQ(store.read_number(save_key::gdpr, -1), -1);
  EXPECT_EQ(store.read_number(save_key::star_key(1), 0), 0);
  store.close();
  EXPECT_FALSE(std::filesystem::exists(dir_.save()));
  EXPECT_TRUE(store.faults().empty());
}

TEST_F(SaveStoreTest, WritesASectionHeaderAndOneKeyValueLinePerKeyInWritingOrder) {
  SaveStore store(dir_.path());
  store.open();
  store.write_number(save_key::money, 10);
  store.write_number(save_key::star_key(1), 1);
  store.write_number(save_key::deathxpos, 123.25);
  store.write_number(save_key::gdpr, -1);
  store.write_number(save_key::level_best_score(3), 12500);
  store.write_number(save_key::money, 15);  // replaces, keeps its place
  store.close();
  EXPECT_TRUE(store.flush());
  // Whole numbers carry no decimal point, star_key(1) is just "1", and money stays on the first
  // line with its second value, 15.
  EXPECT_EQ(read_text(dir_.save()),
            "[save1]\nmoney=15\n1=1\ndeathxpos=123.25\ngdpr=-1\nlevel 3 best score=12500\n");
}

TEST_F(SaveStoreTest, ReadsSeeWritesOfTheSameOpeningAndOfEarlierOpenings) {
  SaveStore store(dir_.path());
  store.open();
  store.write_number(save_key::stars, 4);
  EXPECT_EQ(store.read_number(save_key::stars, 0), 4);
  store.close();
  store.open();
  // Nothing has been flushed yet, so this read shows that a change survives close and reopen
  // within one store. Only load_values below looks at the disk.
  EXPECT_EQ(store.read_number(save_key::stars, 0), 4);
  store.close();
  store.flush();
  EXPECT_EQ(load_values(dir_.path()), (Values{{"stars", 4}}));
}

TEST_F(SaveStoreTest, TwoPickupsInConsecutiveFramesAddTen) {
  SaveStore store(dir_.path());
  for (int frame = 0; frame < 2; ++frame) {
    // The opening ends with each pass of the loop, before any flush. The second pass must start
    // from the first one's 5 to reach 10; a lost change would leave 5.
    SaveStore::Opening save(store);
    add_money(store, 5);
  }
  store.flush();
  EXPECT_EQ(load_values(dir_.path()).at("money"), 10);
}

TEST_F(SaveStoreTest, NumbersReadBackBitForBitInANewLaunch) {
  // Values that a careless number format would spoil: 1.0 / 3.0 and the neighbour of 1.0 need up
  // to 17 significant digits, -0.0 must keep its sign, and the last ones lie at the ends of the
  // double range.
  const double values[] = {123.456789,
                           0.1,
                           1.0 / 3.0,
                           -2.5,
                           -1,
                           0,
                           -0.0,
                           1e21,
                           9007199254740993.0,
                           std::nextafter(1.0, 2.0),
                           5e-324,
                           DBL_MAX,
                           -DBL_MIN};
  {
    // No flush here: at the end of the block the opening is destroyed first, then the store, and
    // that alone must bring the values to disk for the second store.
    SaveStore store(dir_.path());
    SaveStore::Opening save(store);
    save.write_number(save_key::deathxpos, 1843.7000000000001);
    for (std::size_t i = 0; i < std::size(values); ++i) {
      save.write_number("value " + std::to_string(i), values[i]);
    }
  }
  SaveStore store(dir_.path());
  SaveStore::Opening save(store);
  EXPECT_EQ(save.read_number(save_key::deathxpos, 0), 1843.7000000000001);
  for (std::size_t i = 0; i < std::size(values); ++i) {
    // The default 42 is not among the values, so a missing key cannot pass for a match.
    const double back = save.read_number("value " + std::to_string(i), 42);
    // Bytes are compared because == would accept 0 for -0.0.
    EXPECT_EQ(std::memcmp(&back, &values[i], sizeof back), 0) << values[i];
  }
  EXPECT_TRUE(store.faults().empty());
}

// One file text and the values it must give. The name becomes part of the test's name, so it must
// be unique and hold only letters, digits or underscores.
struct ReadableForm {
  const char* name;
  const char* text;
  Values values;
};

class SaveStoreReadableForms : public ::testing::TestWithParam<ReadableForm> {};

TEST_P(SaveStoreReadableForms, ReadsWithoutFaults) {
  TempDir dir;
  write_text(dir.save(), GetParam().text);
  SaveStore store(dir.path());
  store.open();
  Values values;
  for (const auto& [key, value] : store.entries()) values[key] = value;
  store.close();
  EXPECT_EQ(values, GetParam().values);
  // The streamed message is evaluated only on failure, so front() is never called on an empty
  // list.
  EXPECT_TRUE(store.faults().empty()) << store.faults().front();
}

// A last line without a line break still counts, as stars=2 shows. Lines in other sections are not
// parsed as numbers, so name=Bob is no fault.
INSTANTIATE_TEST_SUITE_P(
    Forms, SaveStoreReadableForms,
    ::testing::Values(
        ReadableForm{
            "Quoted", "[save1]\nmoney=\"15.000000\"\n1=\"4.000000\"\n", {{"money", 15}, {"1", 4}}},
        ReadableForm{"Spaced", "  [ save1 ]  \n money = 15 \n\n", {{"money", 15}}},
        ReadableForm{"CrLfAndByteOrderMark",
                     "\xEF\xBB\xBF[save1]\r\nmoney=15\r\nstars=2",
                     {{"money", 15}, {"stars", 2}}},
        ReadableForm{"Comments", "; the save\n[save1]\n# coins\nmoney=15\n", {{"money", 15}}},
        ReadableForm{
            "SectionAfterOthers", "[other]\nname=Bob\n[save1]\nmoney=15\n", {{"money", 15}}},
        ReadableForm{"MissingSection", "[other]\nmoney=15\n", {}}, ReadableForm{"Empty", "", {}},
        ReadableForm{
            "KeysAreCaseSensitive", "[save1]\nMoney=3\nmoney=4\n", {{"Money", 3}, {"money", 4}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveStoreTest, MissingSectionIsAddedAndOtherSectionsAreKept) {
  write_text(dir_.save(), "[other]\nname=Bob\n");
  SaveStore store(dir_.path());
  store.open();
  EXPECT_EQ(store.read_number(save_key::money, 0), 0);
  store.write_number(save_key::money, 5);
  store.close();
  store.flush();
  // The new section goes in front and the other one follows unchanged.
  EXPECT_EQ(read_text(dir_.save()), "[save1]\nmoney=5\n[other]\nname=Bob\n");
  EXPECT_FALSE(store.kept_aside());
}

TEST_F(SaveStoreTest, UnknownKeysAreKeptWhenRewriting) {
  write_text(dir_.save(), "[save1]\nfuture key=7\nmoney=1\n");
  SaveStore store(dir_.path());
  store.open();
  store.write_number(save_key::money, 2);
  store.write_number(save_key::stars, 1);
  store.close();
  store.flush();
  // money changes on its own line, while the new key stars goes to the end of the section.
  EXPECT_EQ(read_text(dir_.save()), "[save1]\nfuture key=7\nmoney=2\nstars=1\n");
}

// Saves that a crash, a bad card or a hand edit left behind.
struct UnreadableSave {
  const char* name;
  // A std::string, not a C string, because the Garbage case starts with a zero byte. Its explicit
  // length of 15 keeps the whole text; otherwise it would shrink to an empty file, which reads
  // without faults.
  std::string text;
  Values readable;  // what must still be used
};

class SaveStoreUnreadable : public ::testing::TestWithParam<UnreadableSave> {};

TEST_P(SaveStoreUnreadable, UsesWhatItCanAndKeepsTheOriginalAsideBeforeRewriting) {
  const UnreadableSave& save = GetParam();
  TempDir dir;
  write_text(dir.save(), save.text);

  SaveStore store(dir.path());
  store.open();
  Values values;
  for (const auto& [key, value] : store.entries()) values[key] = value;
  EXPECT_EQ(values, save.readable);
  ASSERT_FALSE(store.faults().empty());
  EXPECT_NE(store.faults().front().find("gamedata.ini"), std::string::npos)
      << store.faults().front();
  store.close();
  store.flush();
  EXPECT_EQ(read_text(dir.save()), save.text) << "read-only use must leave the file alone";

  // The same store is opened again, so it must still know that the file it read earlier was faulty
  // when this first write makes it replace that file.
  store.open();
  store.write_number(save_key::revive, 1);
  store.close();
  store.flush();
  const auto aside = dir.path() / "gamedata.ini.unreadable-1";
  ASSERT_EQ(store.kept_aside(), aside);
  EXPECT_EQ(read_text(aside), save.text);

  Values expected = save.readable;
  expected["revive"] = 1;
  EXPECT_EQ(load_values(dir.path()), expected);
  SaveStore next_launch(dir.path());
  next_launch.open();
  EXPECT_TRUE(next_launch.faults().empty());
  // revive goes from 1 to 0 because an unchanged value would cause no rewrite, and the check for a
  // second copy would prove nothing.
  next_launch.write_number(save_key::revive, 0);
  next_launch.close();
  next_launch.flush();
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "gamedata.ini.unreadable-2"))
      << "a clean save is never kept aside";
}

// A bad line costs only itself, but a broken header costs the lines under it too, since their
// section never starts. Of a repeated key the last value counts: money is 6, with a fault.
INSTANTIATE_TEST_SUITE_P(
    Faults, SaveStoreUnreadable,
    ::testing::Values(
        UnreadableSave{"Garbage", std::string("\x00\x01\xff\xfe=\x7f\n\x80garbage", 15), {}},
        UnreadableSave{"Truncated", "[save1]\nmoney=12\nsta", {{"money", 12}}},
        UnreadableSave{"KeyWithoutValue", "[save1]\nmoney=12\nstars=\n", {{"money", 12}}},
        UnreadableSave{"NotANumber", "[save1]\nmoney=lots\nstars=3\n", {{"stars", 3}}},
        UnreadableSave{"NumberWithJunk", "[save1]\nmoney=12abc\nstars=3\n", {{"stars", 3}}},
        UnreadableSave{"KeyOutsideSection", "money=5\n[save1]\nstars=3\n", {{"stars", 3}}},
        UnreadableSave{"BrokenHeader", "[save1\nmoney=5\n", {}},
        UnreadableSave{"ValueWithoutKey", "[save1]\n=5\nstars=3\n", {{"stars", 3}}},
        UnreadableSave{"KeyTwice", "[save1]\nmoney=5\nmoney=6\n", {{"money", 6}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveStoreTest, KeepingAsideNeverReplacesAnEarlierUnreadableCopy) {
  // With number 1 taken, the copy must move on to number 2.
  write_text(dir_.path() / "gamedata.ini.unreadable-1", "older");
  write_text(dir_.save(), "[save1]\nmoney=oops\n");
  SaveStore store(dir_.path());
  store.open();
  store.write_number(save_key::money, 1);
  store.close();
  store.flush();
  EXPECT_EQ(read_text(dir_.path() / "gamedata.ini.unreadable-1"), "older");
  EXPECT_EQ(read_text(dir_.path() / "gamedata.ini.unreadable-2"), "[save1]\nmoney=oops\n");
  EXPECT_EQ(load_values(dir_.path()), (Values{{"money", 1}}));
}

TEST_F(SaveStoreTest, ReadsTheFileOnceAndRewritesOnlyWhenAValueChanged) {
  write_text(dir_.save(), "[save1]\nmoney=5\n");
  // Both file systems are declared before the store, so they still exist when its destructor runs.
  PosixFileSystem posix;
  FaultyFileSystem files(posix);  // no faults: it only counts
  SaveStore store(dir_.path(), files);
  for (int frame = 0; frame < 100; ++frame) {
    SaveStore::Opening save(store);
    EXPECT_EQ(save.read_number(save_key::money, 0), 5);
    save.write_number(save_key::money, 5);
  }
  store.flush();
  EXPECT_EQ(files.reads(), 1);
  // A hundred writes of the 5 already stored count as no change, so even the flush leaves the disk
  // alone.
  EXPECT_EQ(files.steps(), 0);
  {
    SaveStore::Opening save(store);
    save.write_number(save_key::money, 6);
  }
  store.flush();
  EXPECT_GT(files.steps(), 0);
  EXPECT_EQ(files.reads(), 1);
}

TEST_F(SaveStoreTest, ASaveDirectoryThatDoesNotExistYetIsCreatedByTheFirstWrite) {
  const auto nested = dir_.path() / "a" / "b";
  SaveStore store(nested);
  {
    SaveStore::Opening save(store);
    save.write_number(save_key::mute, 1);
  }
  store.flush();
  EXPECT_FALSE(store.has_unsaved_changes());
  EXPECT_EQ(load_values(nested), (Values{{"mute", 1}}));
}

TEST_F(SaveStoreTest, MisuseIsReportedToTheProgrammer) {
  SaveStore store(dir_.path());
  EXPECT_THROW((void)store.read_number(save_key::money, 0), std::logic_error);
  EXPECT_THROW(store.write_number(save_key::money, 1), std::logic_error);
  EXPECT_THROW(store.close(), std::logic_error);
  store.open();
  EXPECT_THROW(store.open(), std::logic_error);
  // Keys that would not survive the file format: leading space is trimmed on reading, "=" ends the
  // key, a line break ends the line, and "[" or ";" starts a header or a comment.
  for (const char* bad : {"", " money", "a=b", "a\nb", "[save1]", ";x"}) {
    EXPECT_THROW(store.write_number(bad, 1), std::invalid_argument) << bad;
  }
  store.close();
}

TEST_F(SaveStoreTest, AnOpeningClosesWhenItsHandlerLeavesEarly) {
  SaveStore store(dir_.path());
  // The exception destroys the opening before the catch runs, while the store outside the try
  // lives on. The 250 written before the throw is kept, not rolled back.
  try {
    SaveStore::Opening save(store);
    save.write_number(save_key::money, 250);
    throw std::runtime_error("handler failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(store.is_open());
  store.flush();
  EXPECT_EQ(load_values(dir_.path()), (Values{{"money", 250}}));
}

}  // namespace
}  // namespace hopland
