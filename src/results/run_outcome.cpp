#include "results/run_outcome.hpp"

#include "core/game_state.hpp"
#include "core/room_catalogue.hpp"
#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "platform/room.hpp"
#include "results/level_mode.hpp"

namespace hopland {

void leave_classic_run(Instance& self, bool run_over) {
  start_transition(self, named_room::kMenu);
  SaveStore::Opening save(save_store(self));
  if (run_over) save.write_number(save_key::classic, 0);
  const PlayedLevel level = played_level(self);
  if (!level.world) return;
  const int w = *level.world;
  save.write_number(save_key::last_world, w);
  const double score = game_state().score;
  // the plain score: the lives bonus belongs to a finished world only
  if (score > save.read_number(save_key::world_highscore(w), 0))
    save.write_number(save_key::world_highscore(w), score);
  save.write_number(save_key::world_score(w), 0);
  save.write_number(save_key::world_coins(w), 0);
}

void carry_run_into_replay(Instance& self) {
  const PlayedLevel level = played_level(self);
  if (!level.world) return;
  SaveStore::Opening save(save_store(self));
  save.write_number(save_key::world_score(*level.world), game_state().score);
  save.write_number(save_key::world_coins(*level.world), game_state().coins);
}

void revive(Instance& self) {
  const bool classic = classic_mode(self.room());
  {
    SaveStore::Opening save(save_store(self));
    save.write_number(save_key::revive, 1);
    // A classic death took the life from the save at once; the revive gives
    // it back. A single level's death took none.
    if (classic) save.write_number(save_key::lives, save.read_number(save_key::lives, 2) + 1);
  }
  start_transition(self, self.room().name());
  if (classic) carry_run_into_replay(self);
}

}  // namespace hopland
