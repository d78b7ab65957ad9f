#include "player/touch_controls_spawner.hpp"

#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "platform/room.hpp"
#include "player/optional_types.hpp"
#include "player/touch_controls.hpp"

namespace hopland {

namespace {
// The object a placement names, put in its place on this screen and given its areas. A type
// that is not registered (the pause icon in a game without a pause menu)
// is left out, and so are its areas: no one would read their keys.
void spawn(Room& room, const ControlsFrame& frame, const ControlPlacement& placement) {
  Instance* made = create_if_registered(room, std::string(placement.type), 0, 0);
  auto* control = dynamic_cast<ScreenControl*>(made);
  if (!control) return;
  control->place(frame, placement.ref, placement.corner);
  for (const AreaPlacement& a : placement.areas) control->own_area(frame.place(a.ref_box(), a.corner), a.key);
}
}  // namespace

void TouchControlsSpawner::create() {
  double controls = kNewControls;
  {
    SaveStore::Opening save(save_store(*this));
    controls = save.read_number(save_key::controls, kNewControls);
  }
  const ControlsFrame frame = ControlsFrame::of(room().view);
  for (const ControlPlacement& placement : control_layout(controls)) spawn(room(), frame, placement);
  spawn(room(), frame, pause_control());
  remove();
}

}  // namespace hopland
