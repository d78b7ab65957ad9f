#include "levelselect/legacy_progress.hpp"

#include "core/save_keys.hpp"

namespace hopland {

namespace {
// The older layout kept one flag for the tutorials together with Level1
// ("level 1"), then one per level from Level2 on ("level 2" for level
// number 7).
constexpr int kLastConvertedLevelNumber = 30;
constexpr int kFirstOpenLevels = 6;  // Tutorial1..5 and Level1
constexpr double kThreeStars = 4;
constexpr double kStarsPerConvertedLevel = 3;

int legacy_flag_of(int level_number) {
  return level_number <= kFirstOpenLevels ? 1 : level_number - 5;
}
}  // namespace

bool legacy_conversion_due(const SaveStore& save) {
  return save.read_number(save_key::first_play_update, 1) == 1;
}

int convert_legacy_progress(SaveStore& save) {
  for (int n = 1; n <= kFirstOpenLevels; ++n)
    if (save.read_number(save_key::star_key(n), 0) < kStarKeyUnlocked)
      save.write_number(save_key::star_key(n), kStarKeyUnlocked);

  int converted = 0;
  for (int n = 1; n <= kLastConvertedLevelNumber; ++n) {
    if (save.read_number(save_key::legacy_level(legacy_flag_of(n)), 0) != 1) continue;
    // The tutorials and Level1 shared one flag: finishing it opened Level2.
    const int next = n <= kFirstOpenLevels ? kFirstOpenLevels + 1 : n + 1;
    save.write_number(save_key::current_level, next);
    save.write_number(save_key::star_key(n), kThreeStars);
    unlock_level(save, next);  // never lowers a key that real play raised
    save.write_number(save_key::stars,
                      save.read_number(save_key::stars, 0) + kStarsPerConvertedLevel);
    ++converted;
  }
  return converted;
}

void finish_legacy_conversion(SaveStore& save) {
  save.write_number(save_key::first_play_update, 0);
}

}  // namespace hopland
