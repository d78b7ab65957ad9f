#pragma once
#include "core/save_store.hpp"

namespace hopland {

// The first visit to the level select brings a save of the older layout
// (one "level j" flag per finished level) into the star keys, and opens
// the tutorials and Level1 for everyone. It runs once per save: while
// "first play update" reads 1 (its default), then that flag goes to 0.

// Whether the conversion is still due.
[[nodiscard]] bool legacy_conversion_due(const SaveStore& save);

// Each runs inside one opening of the store, which the caller holds.

// Raises the star keys of level numbers 1..6 to at least 1, then turns
// every finished old level into three stars, the next level's unlock, 3
// stars more to spend and "current level" after it. Levels 31..36 have no
// old flag. Does not clear the flag (the level select does so one frame
// later). Returns how many levels were converted.
int convert_legacy_progress(SaveStore& save);

// "first play update" = 0: the conversion never runs again.
void finish_legacy_conversion(SaveStore& save);

}  // namespace hopland
