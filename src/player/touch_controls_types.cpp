#include "player/touch_controls_types.hpp"

#include "core/screen_fade.hpp"
#include "player/touch_controls.hpp"
#include "player/touch_controls_spawner.hpp"

namespace hopland {

namespace {
// In the room's drawing only while paused: over the play field, under the
// pause menu's darkening.
constexpr double kControlsDepth = kFrontDepth + 100;
}  // namespace

void register_touch_controls_types(TypeRegistry& t) {
  t.add<TouchControlsSpawner>("TouchControlsSpawner");
  t.add<ButtonLeft>("ButtonLeft", Kind::Controls, kControlsDepth, "button_left");
  t.add<ButtonRight>("ButtonRight", Kind::Controls, kControlsDepth, "button_right");
  t.add<ButtonJump>("ButtonJump", Kind::Controls, kControlsDepth, "button_jump");
  t.add<ButtonShoot>("ButtonShoot", Kind::Controls, kControlsDepth, "button_shoot");
  t.add<ControllerPad>("ControllerPad", Kind::Controls, kControlsDepth, "controller_pad");
  t.add<KeyA>("KeyA", Kind::Controls, kControlsDepth, "key_a");
  t.add<KeyB>("KeyB", Kind::Controls, kControlsDepth, "key_b");
}

}  // namespace hopland
