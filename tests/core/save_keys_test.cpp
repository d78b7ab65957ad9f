/*
 * Pins the exact spelling of the save's keys and the rules by which stars, unlocks, money and
 * lives change. The key tests work on strings alone, while the SaveRules tests run the helpers
 * against a real store in a temporary directory. Values are read and written while an Opening is
 * alive; a test that looks at the file itself must first let the Opening end and then flush.
 */
#include "core/save_keys.hpp"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "core/save_store.hpp"
#include "core/save_test_support.hpp"

namespace hopland {
namespace {

using test::load_values;
using test::TempDir;
using test::Values;

// Key names are lower-case words with single spaces, or bare digits; one
// stray capital or doubled space would read an empty key on old saves.
bool well_formed(const std::string& key) {
  // The empty check has to come first, because front() and back() are undefined on an empty
  // string.
  if (key.empty() || key.front() == ' ' || key.back() == ' ') return false;
  if (key.find("  ") != std::string::npos) return false;
  for (char c : key) {
    if (!(c == ' ' || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

TEST(SaveKeys, TheCatalogueHasEveryKeyOnceAndWellFormed) {
  const auto keys = save_key::all();
  // The set drops repeats, so equal sizes mean that no two families produce the same key.
  std::set<std::string> distinct(keys.begin(), keys.end());
  EXPECT_EQ(distinct.size(), keys.size());
  for (const auto& key : keys) EXPECT_TRUE(well_formed(key)) << '"' << key << '"';
  // 36 star keys, 35 best scores, 25 legacy flags, 24 world keys, 15
  // ownership flags, 29 single keys and 10 control bindings.
  EXPECT_EQ(keys.size(), 36u + 35 + 25 + 24 + 15 + 29 + 10);
}

// The expected names are written out in full because they are what existing saves contain: a
// changed spelling would leave the player's stored value unread.
TEST(SaveKeys, FamiliesSpellTheirNumbers) {
  EXPECT_EQ(save_key::star_key(7), "7");
  EXPECT_EQ(save_key::star_key(36), "36");
  EXPECT_EQ(save_key::tutorial_best_score(5), "tutorial 5 best score");
  EXPECT_EQ(save_key::level_best_score(30), "level 30 best score");
  EXPECT_EQ(save_key::legacy_level(25), "level 25");
  EXPECT_EQ(save_key::world_score(6), "world 6 score");
  EXPECT_EQ(save_key::world_coins(1), "world 1 coins");
  EXPECT_EQ(save_key::world_highscore(3), "world 3 highscore");
  EXPECT_EQ(save_key::world_completed(2), "world 2 completed");
  EXPECT_EQ(save_key::hat_owned(1), "classic hat");
  EXPECT_EQ(save_key::hat_owned(5), "samurai hat");
  EXPECT_EQ(save_key::suit_owned(1), "santa");
  // The tennis ball (2) and the kunai (4) keep their crossed flag names.
  EXPECT_EQ(save_key::bullet_owned(2), "kunai");
  EXPECT_EQ(save_key::bullet_owned(4), "tennis");
  EXPECT_EQ(save_key::bullet_owned(6), "plasma");
}

// Most numbers here are the first one past a family's end: star key 36 is valid and 37 throws,
// level 30 is valid and 31 throws. A refused number cannot turn into a key outside the catalogue.
TEST(SaveKeys, NumbersOutsideAFamilyAreRefused) {
  EXPECT_THROW((void)save_key::star_key(0), std::out_of_range);
  EXPECT_THROW((void)save_key::star_key(37), std::out_of_range);
  EXPECT_THROW((void)save_key::tutorial_best_score(6), std::out_of_range);
  EXPECT_THROW((void)save_key::level_best_score(31), std::out_of_range);
  EXPECT_THROW((void)save_key::legacy_level(26), std::out_of_range);
  EXPECT_THROW((void)save_key::world_score(7), std::out_of_range);
  EXPECT_THROW((void)save_key::hat_owned(0), std::out_of_range);
  EXPECT_THROW((void)save_key::suit_owned(5), std::out_of_range);
  EXPECT_THROW((void)save_key::bullet_owned(7), std::out_of_range);
}

class SaveRules : public ::testing::Test {
 protected:
  // Must be declared before store_, which is built from its path; members are also destroyed in
  // reverse, so the store goes before its directory.
  TempDir dir_;
  SaveStore store_{dir_.path()};
};

TEST_F(SaveRules, AStarKeyOnlyRisesAndTheBalanceGrowsByTheRise) {
  {
    SaveStore::Opening save(store_);
    // Unlocking stores 1, so a key is one more than the stars earned and 4 means three stars.
    unlock_level(store_, 7);
    EXPECT_EQ(raise_star_key(store_, 7, 3), 2);  // 1 -> 3
    EXPECT_EQ(raise_star_key(store_, 7, 4), 1);  // 3 -> 4
  }
  {
    SaveStore::Opening save(store_);
    // A lower or equal result returns a rise of 0 and adds nothing to the balance.
    EXPECT_EQ(raise_star_key(store_, 7, 2), 0);
    EXPECT_EQ(raise_star_key(store_, 7, 4), 0);
    unlock_level(store_, 7);  // unlocking a finished level leaves it finished
  }
  store_.flush();
  // The balance is the sum of the rises, 2 + 1 = 3. Comparing the whole map also shows that no
  // other key was written.
  EXPECT_EQ(load_values(dir_.path()), (Values{{"7", 4}, {"stars", 3}}));
}

TEST_F(SaveRules, UnlockingRaisesOnlyALockedLevel) {
  SaveStore::Opening save(store_);
  // A key that was never stored counts as locked and becomes 1; level 8 below already holds 3 and
  // keeps it.
  unlock_level(store_, 36);
  EXPECT_EQ(save.read_number(save_key::star_key(36), 0), 1);
  save.write_number(save_key::star_key(8), 3);
  unlock_level(store_, 8);
  EXPECT_EQ(save.read_number(save_key::star_key(8), 0), 3);
}

TEST_F(SaveRules, ThePurseAddsAndSpends) {
  SaveStore::Opening save(store_);
  // The return value is the new balance, not the amount added: 0 + 250, then 250 - 100 = 150.
  EXPECT_EQ(add_money(store_, 250), 250);
  EXPECT_EQ(add_money(store_, -100), 150);
  EXPECT_EQ(save.read_number(save_key::money, 0), 150);
}

TEST_F(SaveRules, CarriedLivesAreClampedWhenReadButNotWhenStored) {
  struct Case {
    std::optional<double> stored;
    double carried;
  };
  // The cases share one store, so the one with nothing stored must stay first; after any other the
  // key would exist. Absent reads as 2, 3 is cut to 2 and -1 is raised to 0.
  for (const Case& c : {Case{std::nullopt, 2}, Case{3, 2}, Case{-1, 0}, Case{1, 1}, Case{0, 0}}) {
    SaveStore::Opening save(store_);
    if (c.stored) save.write_number(save_key::lives, *c.stored);
    EXPECT_EQ(read_carried_lives(store_), c.carried) << c.stored.value_or(-99);
    if (c.stored) {
      // Reading must not write the clamped number back: a stored 3 is carried as 2 but stays 3 in
      // the save.
      EXPECT_EQ(save.read_number(save_key::lives, 2), *c.stored);
    }
  }
}

}  // namespace
}  // namespace hopland
