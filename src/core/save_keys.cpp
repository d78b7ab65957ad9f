/*
 * Spells the save's keys and holds the few counter rules that work on them. Numbered keys pass a
 * range check before their text is built or looked up, so a wrong number throws instead of naming
 * a key that nothing else reads. The functions taking a store neither open nor close it: they must
 * run inside the caller's opening, or the store throws.
 */
#include "core/save_keys.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/level_numbers.hpp"
#include "core/save_store.hpp"

namespace hopland {

namespace save_key {

namespace {

// Returns the value unchanged so that the check can sit inside the expression that uses it; both
// ends of the range are allowed.
int checked(int value, int first, int last, const char* family) {
  if (value < first || value > last) {
    throw std::out_of_range(std::string("no ") + family + " key for " + std::to_string(value));
  }
  return value;
}

// The second argument serves twice, as the tail of the key and as the family named in the error:
// world 3 with "coins" gives "world 3 coins".
std::string world_key(int world, const char* what) {
  return "world " + std::to_string(checked(world, 1, kWorldCount, what)) + " " + what;
}

constexpr std::array<std::string_view, 5> kHatOwned = {"classic hat", "santa hat", "ninja hat",
                                                       "alien hat", "samurai hat"};
constexpr std::array<std::string_view, 4> kSuitOwned = {"santa", "ninja", "alien", "samurai"};
// The flags of the tennis ball (2) and the kunai (4) carry each other's
// names; old saves depend on it, so the names stay crossed.
constexpr std::array<std::string_view, 6> kBulletOwned = {"football", "kunai",    "snowball",
                                                          "tennis",   "shuriken", "plasma"};
constexpr int kLegacyLevelCount = 25;

}  // namespace

std::string star_key(int level_number) {
  return std::to_string(checked(level_number, 1, kPlaceholderLevelNumber, "star"));
}

std::string tutorial_best_score(int tutorial) {
  return "tutorial " + std::to_string(checked(tutorial, 1, kTutorialCount, "tutorial best score")) +
         " best score";
}

std::string level_best_score(int level) {
  return "level " + std::to_string(checked(level, 1, kLevelRoomCount, "level best score")) +
         " best score";
}

// Shares its opening words with level_best_score: 7 gives "level 7" here and "level 7 best score"
// there, two separate keys.
std::string legacy_level(int level) {
  return "level " + std::to_string(checked(level, 1, kLegacyLevelCount, "legacy level"));
}

std::string world_score(int world) { return world_key(world, "score"); }
std::string world_coins(int world) { return world_key(world, "coins"); }
std::string world_highscore(int world) { return world_key(world, "highscore"); }
std::string world_completed(int world) { return world_key(world, "completed"); }

// Item numbers start at 1 and the array at 0, so hat 2 reads slot 1, "santa hat". Index 0 throws
// before the subtraction. The view points at a string literal and stays valid after the call.
std::string_view hat_owned(int hat_index) {
  return kHatOwned[checked(hat_index, 1, static_cast<int>(kHatOwned.size()), "hat ownership") - 1];
}
std::string_view suit_owned(int suit_index) {
  return kSuitOwned[checked(suit_index, 1, static_cast<int>(kSuitOwned.size()), "suit ownership") -
                    1];
}
std::string_view bullet_owned(int bullet_index) {
  return kBulletOwned[checked(bullet_index, 1, static_cast<int>(kBulletOwned.size()),
                              "power ownership") -
                      1];
}

std::string_view key_binding(PlayAction action) {
  // Indexed by the enum's own value, so the names must stand in the order of PlayAction. There is
  // no range check here.
  constexpr std::array<std::string_view, kPlayActionCount> kKeys = {
      "key left", "key right", "key jump", "key throw", "key pause"};
  return kKeys[static_cast<std::size_t>(action)];
}

std::string_view pad_binding(PlayAction action) {
  constexpr std::array<std::string_view, kPlayActionCount> kKeys = {
      "pad left", "pad right", "pad jump", "pad throw", "pad pause"};
  return kKeys[static_cast<std::size_t>(action)];
}

// Built by hand from the same functions and constants, so a new single key must be added here too
// or the list will lack it; a family grows with its count.
std::vector<std::string> all() {
  std::vector<std::string> keys;
  for (int n = 1; n <= kPlaceholderLevelNumber; ++n) keys.push_back(star_key(n));
  keys.emplace_back(stars);
  keys.emplace_back(current_level);
  for (int k = 1; k <= kTutorialCount; ++k) keys.push_back(tutorial_best_score(k));
  for (int k = 1; k <= kLevelRoomCount; ++k) keys.push_back(level_best_score(k));
  keys.emplace_back(first_play_update);
  for (int k = 1; k <= kLegacyLevelCount; ++k) keys.push_back(legacy_level(k));
  for (std::string_view key : {easy, classic, classic_level, last_world, lives}) {
    keys.emplace_back(key);
  }
  for (int w = 1; w <= kWorldCount; ++w) {
    keys.push_back(world_score(w));
    keys.push_back(world_coins(w));
    keys.push_back(world_highscore(w));
    keys.push_back(world_completed(w));
  }
  for (std::string_view key : {money, player, hat, suit, bullet}) keys.emplace_back(key);
  for (std::string_view key : kHatOwned) keys.emplace_back(key);
  for (std::string_view key : kSuitOwned) keys.emplace_back(key);
  for (std::string_view key : kBulletOwned) keys.emplace_back(key);
  for (std::string_view key :
       {jump_upgrade, run_upgrade, fire_upgrade, hp, shoot, deathxpos, deathypos, revive, mute,
        controls, gdpr, music_volume, effects_volume, touch_size, touch_opacity, reduce_flashing}) {
    keys.emplace_back(key);
  }
  for (PlayAction a : kPlayActions) keys.emplace_back(key_binding(a));
  for (PlayAction a : kPlayActions) keys.emplace_back(pad_binding(a));
  return keys;
}

}  // namespace save_key

// Uses add_number rather than a read and a write, so that while the file cannot be read the store
// can keep the amount and add it to the real wallet later.
double add_money(SaveStore& store, double amount) {
  return store.add_number(save_key::money, amount, 0);
}

// Raising a key from 1 to 4 adds 3 to the balance; a later finish worth 3 adds nothing. Only the
// difference is paid, so replaying a level cannot earn the same stars twice.
double raise_star_key(SaveStore& store, int level_number, double value) {
  const std::string key = save_key::star_key(level_number);
  const double old = store.read_number(key, kStarKeyLocked);
  if (value <= old) return 0;
  store.write_number(key, value);
  store.write_number(save_key::stars, store.read_number(save_key::stars, 0) + (value - old));
  return value - old;
}

// The comparison protects finished levels: writing 1 over a key of 2 to 4 would wipe its stars.
void unlock_level(SaveStore& store, int level_number) {
  const std::string key = save_key::star_key(level_number);
  if (store.read_number(key, kStarKeyLocked) < kStarKeyUnlocked) {
    store.write_number(key, kStarKeyUnlocked);
  }
}

// A stored 3 becomes 2 and -1 becomes 0; the save itself is left as it was.
double clamp_carried_lives(double stored) { return std::clamp(stored, 0.0, 2.0); }

// A save without the key starts with the full 2 lives.
double read_carried_lives(const SaveStore& store) {
  return clamp_carried_lives(store.read_number(save_key::lives, 2));
}

}  // namespace hopland
