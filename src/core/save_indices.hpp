#pragma once
#include <string_view>

#include "core/save_keys.hpp"
#include "core/save_store.hpp"

namespace hopland {

// A number the save holds that picks an item or a level from a table: the
// character, the hat, the suit, the throwing power and the skill levels.
struct SavedIndex {
  std::string_view key;
  int lo, hi;    // the whole numbers it may be
  int fallback;  // when the save holds none, or no number
  // A level beyond the top is the top and one below the bottom the bottom;
  // an item number no item has is the default item, never one that costs.
  bool level = false;
};

namespace saved_index {
inline constexpr SavedIndex player{save_key::player, 1, 4, 1};
inline constexpr SavedIndex hat{save_key::hat, 0, 5, 0};
inline constexpr SavedIndex suit{save_key::suit, 0, 4, 0};
inline constexpr SavedIndex bullet{save_key::bullet, 0, 6, 0};
inline constexpr int kMaxSkill = 6;
// The skill level of an upgrade key ("jump upgrade", "run upgrade", "fire upgrade").
[[nodiscard]] constexpr SavedIndex skill(std::string_view key) {
  return {key, 0, kMaxSkill, 0, true};
}
inline constexpr SavedIndex jump_upgrade = skill(save_key::jump_upgrade);
inline constexpr SavedIndex run_upgrade = skill(save_key::run_upgrade);
inline constexpr SavedIndex fire_upgrade = skill(save_key::fire_upgrade);
}  // namespace saved_index

// The value as that index, a whole number within its range, so that a save
// edited by hand (hat=1e300, player=-7, jump upgrade=nan) reaches no table
// past its end and no cast beyond an int. A value that is not a finite
// number is the fallback.
[[nodiscard]] int as_index(double value, const SavedIndex& index);
// Reads the index from the open store.
[[nodiscard]] int read_index(const SaveStore::Opening& save, const SavedIndex& index);

}  // namespace hopland
