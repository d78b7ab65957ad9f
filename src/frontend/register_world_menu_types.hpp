#pragma once
#include "platform/type_registry.hpp"

namespace hopland {

// The world menus of classic mode and the main menu's classic button.
void register_world_menu_types(TypeRegistry& types);

}  // namespace hopland
