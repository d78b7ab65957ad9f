/*
 * Keeps itself on the room's view at creation and at both ends of each step, and in begin_step
 * hands the frame's time to whichever services exist.
 */
#include "services/services_host.hpp"

#include "platform/room.hpp"
#include "services/local_ad_network.hpp"
#include "services/modal_stack.hpp"

namespace hopland {

void ServicesHost::create() {
  visible = false;
  cover_view();
}

void ServicesHost::cover_view() {
  const View& v = room().view;
  x = v.x + v.w / 2;
  y = v.y + v.h / 2;
  local_box = Box{-v.w / 2, -v.h / 2, v.w / 2, v.h / 2};
}

void ServicesHost::begin_step() {
  cover_view();
  if (ModalStack* stack = game().find<ModalStack>()) stack->ensure_screen();
  // A room speed of 50 advances the ads by 0.02.
  if (LocalAdNetwork* ads = game().find<LocalAdNetwork>()) ads->advance(1.0 / room().speed);
}

void ServicesHost::end_step() { cover_view(); }

}  // namespace hopland
