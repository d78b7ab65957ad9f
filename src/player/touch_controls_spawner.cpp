#include "player/touch_controls_spawner.hpp"

#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "platform/optional_types.hpp"
#include "platform/room.hpp"
#include "player/touch_controls.hpp"

namespace hopland {

namespace {
// The object a placement names, which places itself and its areas. A type
// that is not registered (the pause icon in a game without a pause menu)
// is left out, and so are its areas: no one would read their keys.
void spawn(Room& room, const ControlPlacement& placement) {
  Instance* made = create_if_registered(room, std::string(placement.type), 0, 0);
  if (auto* control = dynamic_cast<ScreenControl*>(made)) control->set_placement(placement);
}
}  // namespace

void TouchControlsSpawner::create() {
  double controls = kNewControls;
  {
    SaveStore::Opening save(save_store(*this));
    controls = save.read_number(save_key::controls, kNewControls);
  }
  for (const ControlPlacement& placement : control_layout(controls)) spawn(room(), placement);
  spawn(room(), pause_control());
  remove();
}

}  // namespace hopland
