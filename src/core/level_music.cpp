#include "core/level_music.hpp"

#include "core/created_types.hpp"
#include "core/fade_in.hpp"
#include "core/frame_skip_governor.hpp"
#include "core/music.hpp"
#include "core/save_access.hpp"
#include "platform/room.hpp"

namespace hopland {

void LevelMusic::create() {
  room().create<FadeIn>(x, y);
  room().create<FrameSkipGovernor>(x, y);
  // The level controller belongs to the level's own subsystem; a build
  // without it still plays the room.
  if (auto level_control = game().types().find(created_type::kLevelControl))
    room().create(*level_control, x, y);

  const double mute = read_mute(save_store(*this));
  play_track(audio(), level_track(room().name()));
  apply_mute(audio(), mute);
}

}  // namespace hopland
