#include "core/game_start.hpp"

#include "core/game_state.hpp"
#include "platform/game.hpp"
#include "platform/room.hpp"

namespace hopland {

void GameStart::create() {
  GameState& s = game_state();
  s.games = 0;
  s.video_loaded = 0;
  s.interstitial_loaded = 0;
}

// At room start the room is the game's live room, so the room order can be
// asked for the one after it; the move happens at the end of the first frame.
void GameStart::room_start() {
  if (auto next = game().next_room_name())
    game().goto_room(*next);
  else
    game().report_error(room().name() + ": GameStart found no room after it in room order");
}

}  // namespace hopland
