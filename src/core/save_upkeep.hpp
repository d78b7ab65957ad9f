#pragma once
#include <memory>

#include "core/save_store.hpp"
#include "platform/game.hpp"

namespace hopland {

// Hands the store to the game and ties its writes to the frame loop: its
// end_frame at the end of every frame, a flush at every room change, and
// while saving fails every room shows the SaveNotice.
void install_save_store(Game& game, std::shared_ptr<SaveStore> store);

// Writes every change now: the game calls it on pausing, and the window when
// the app goes to the background or quits. True when the disk holds
// everything (also when the game has no store).
bool flush_save(const Game& game);

}  // namespace hopland
