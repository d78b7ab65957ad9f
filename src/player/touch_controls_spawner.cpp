#include "player/touch_controls_spawner.hpp"

#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "platform/room.hpp"
#include "player/optional_types.hpp"
#include "player/touch_controls.hpp"

namespace hopland {

namespace {
// The object of a spec, placed for this screen and given its areas. A type
// that is not registered (the pause icon in a game without a pause menu)
// is left out, and so are its areas: no one would read their keys.
void spawn(Room& room, const ControlsFrame& frame, const ControlSpec& spec) {
  Instance* made = create_if_registered(room, std::string(spec.type), 0, 0);
  auto* control = dynamic_cast<ScreenControl*>(made);
  if (!control) return;
  control->place(frame, spec.ref, spec.corner);
  for (const AreaSpec& a : spec.areas) control->own_area(frame.place(a.ref_box(), a.corner), a.key);
}
}  // namespace

void TouchControlsSpawner::create() {
  double controls = kNewControls;
  {
    SaveStore::Opening save(save_store(*this));
    controls = save.read_number(save_key::controls, kNewControls);
  }
  const ControlsFrame frame = ControlsFrame::of(room().view);
  for (const ControlSpec& spec : control_layout(controls)) spawn(room(), frame, spec);
  spawn(room(), frame, pause_control());
  remove();
}

}  // namespace hopland
