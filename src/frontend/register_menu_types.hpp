#pragma once
#include "platform/type_registry.hpp"

namespace hopland {

// The main menu, the settings screen with the consent question, and the
// credits.
void register_menu_types(TypeRegistry& t);

}  // namespace hopland
