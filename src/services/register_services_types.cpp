/*
 * Registers the services' object types; without ModalScreen among them,
 * ModalStack::ensure_screen() reports an error and no panel is shown.
 */
#include "services/register_services_types.hpp"

#include "services/menu_startup.hpp"
#include "services/modal_screen.hpp"
#include "services/services_host.hpp"

namespace hopland {

void register_services_types(TypeRegistry& types) {
  types.add<ServicesHost>("ServicesHost");
  types.add<ModalScreen>("ModalScreen", Kind::Screen, ModalScreen::kDepth);
  types.add<MenuStartup>("MenuStartup");
}

}  // namespace hopland
