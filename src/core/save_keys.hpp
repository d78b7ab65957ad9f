#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/control_bindings.hpp"

namespace hopland {

class SaveStore;

// Every key of the save, spelled once. Call sites use these names and
// never spell a key themselves; the read sites still pass their own
// defaults. Keys that come in families (one per level, per world, per
// item) are functions of their number; a number outside the family throws
// std::out_of_range, because it can only come from a programming error.
namespace save_key {

// --- level progress ---
// Star key of level number 1..36: 0 locked, 1 unlocked, 2..4 finished with
// one to three stars. 36 is the placeholder after the last level.
[[nodiscard]] std::string star_key(int level_number);
inline constexpr std::string_view stars = "stars";  // spendable star balance
inline constexpr std::string_view current_level = "current level";
// Best score of Tutorial k (k = 1..5) and of Level k (k = 1..30, by room).
[[nodiscard]] std::string tutorial_best_score(int tutorial);
[[nodiscard]] std::string level_best_score(int level);
inline constexpr std::string_view first_play_update = "first play update";
// Completion flags of the old save layout, Level k = 1..25; only read.
[[nodiscard]] std::string legacy_level(int level);

// --- classic world run ---
inline constexpr std::string_view easy = "easy";
inline constexpr std::string_view classic = "classic";
inline constexpr std::string_view classic_level = "classic level";
inline constexpr std::string_view last_world = "last world";
inline constexpr std::string_view lives = "lives";
// World w = 1..6.
[[nodiscard]] std::string world_score(int world);
[[nodiscard]] std::string world_coins(int world);
[[nodiscard]] std::string world_highscore(int world);
[[nodiscard]] std::string world_completed(int world);

// --- wallet, wardrobe and skills ---
inline constexpr std::string_view money = "money";
inline constexpr std::string_view player = "player";
inline constexpr std::string_view hat = "hat";
inline constexpr std::string_view suit = "suit";
inline constexpr std::string_view bullet = "bullet";
// Ownership flag of hat 1..5, suit 1..4 and throwing power 1..6; the free
// basic items (index 0) have none.
[[nodiscard]] std::string_view hat_owned(int hat_index);
[[nodiscard]] std::string_view suit_owned(int suit_index);
[[nodiscard]] std::string_view bullet_owned(int bullet_index);
inline constexpr std::string_view jump_upgrade = "jump upgrade";
inline constexpr std::string_view run_upgrade = "run upgrade";
inline constexpr std::string_view fire_upgrade = "fire upgrade";

// --- player carry-over between rooms ---
inline constexpr std::string_view hp = "hp";
inline constexpr std::string_view shoot = "shoot";
inline constexpr std::string_view deathxpos = "deathxpos";
inline constexpr std::string_view deathypos = "deathypos";
inline constexpr std::string_view revive = "revive";

// --- settings ---
inline constexpr std::string_view mute = "mute";
inline constexpr std::string_view controls = "controls";
inline constexpr std::string_view gdpr = "gdpr";
// Volumes 0..1 (default 1), under the mute.
inline constexpr std::string_view music_volume = "music volume";
inline constexpr std::string_view effects_volume = "effects volume";
// The on-screen controls' size and opacity, as factors of their own (default 1).
inline constexpr std::string_view touch_size = "touch size";
inline constexpr std::string_view touch_opacity = "touch opacity";
// 1: the player's blinks (hurt, star) pulse gently instead of flashing.
inline constexpr std::string_view reduce_flashing = "reduce flashing";
// The keyboard key (its usage number) and the pad button of each action:
// "key left" .. "key pause", "pad left" .. "pad pause".
[[nodiscard]] std::string_view key_binding(PlayAction action);
[[nodiscard]] std::string_view pad_binding(PlayAction action);

// The whole catalogue, in the order above (for the headless dump and tests).
[[nodiscard]] std::vector<std::string> all();

}  // namespace save_key

// The counter rules that every writer shares. Each runs inside one opening
// of the store, which the caller holds.

inline constexpr double kStarKeyLocked = 0;
inline constexpr double kStarKeyUnlocked = 1;

// "money" += amount (negative for a purchase); returns the new wallet.
double add_money(SaveStore& store, double amount);
// A completion's star value only ever raises a level's star key; the star
// balance grows by the rise. Returns the rise (0 when the key already held
// as much or more, and then nothing is written).
double raise_star_key(SaveStore& store, int level_number, double value);
// Unlocks a level: its star key goes to 1 only when it is below 1.
void unlock_level(SaveStore& store, int level_number);
// The run's lives as LevelControl takes them from the save: the stored
// value may be 3 (an extra life kept at the goal) or -1 (a death with no
// life left); play uses 0..2.
[[nodiscard]] double clamp_carried_lives(double stored);
[[nodiscard]] double read_carried_lives(const SaveStore& store);

}  // namespace hopland
