#include "core/register_core_types.hpp"

#include "core/dev_room_link.hpp"
#include "core/display_init.hpp"
#include "core/fade_in.hpp"
#include "core/fade_out.hpp"
#include "core/frame_skip_governor.hpp"
#include "core/game_start.hpp"
#include "core/level_music.hpp"
#include "core/menu_music.hpp"
#include "core/mute.hpp"
#include "core/mute_settings.hpp"
#include "core/room_title.hpp"
#include "core/save_notice.hpp"
#include "core/screen_fade.hpp"
#include "core/scrolling_backdrop.hpp"
#include "core/shader_markers.hpp"
#include "core/transition.hpp"

namespace hopland {

void register_core_types(TypeRegistry& t) {
  t.add<GameStart>("GameStart");
  t.add<DisplayInit>("DisplayInit");
  // Fades cover everything in the room, wherever a layout puts them; like
  // the backdrop and the shader markers they belong to the whole screen.
  t.add<Transition>("Transition", Kind::Transition, kFrontDepth);
  t.add<FadeIn>("FadeIn", Kind::Screen, kFrontDepth);
  t.add<FadeOut>("FadeOut", Kind::Screen, kFrontDepth);
  t.add<ScrollingBackdrop>("ScrollingBackdrop", Kind::Screen);
  t.add<ShaderBegin>("ShaderBegin", Kind::Screen);
  t.add<ShaderEnd>("ShaderEnd", Kind::Screen);
  t.add<LevelMusic>("LevelMusic");
  t.add<MenuMusic>("MenuMusic");
  t.add<MuteSettings>("MuteSettings", std::nullopt, std::nullopt, "mute_toggle");
  // Above the pause panel's darkening, below a room change's fade.
  t.add<Mute>("Mute", std::nullopt, kFrontDepth + 1, "mute_toggle");
  t.add<FrameSkipGovernor>("FrameSkipGovernor", Kind::FrameSkipGovernor);
  t.add<RoomTitle>("RoomTitle");
  t.add<DevRoomLink>("DevRoomLink");
  // In front of everything, a fade included: the player must see it.
  t.add<SaveNotice>("SaveNotice", std::nullopt, kFrontDepth - 1);
}

}  // namespace hopland
