/*
 * Registers the world menu's buttons, all as Kind::Button and each with a second name;
 * std::nullopt in the depth's place means none is given here.
 */
#include "frontend/register_world_menu_types.hpp"

#include "frontend/classic_button.hpp"
#include "frontend/world_menu.hpp"

namespace hopland {

void register_world_menu_types(TypeRegistry& t) {
  t.add<GoButton>("GoButton", Kind::Button, std::nullopt, "button_go");
  t.add<NextPreviousButton>("NextPreviousButton", Kind::Button, std::nullopt, "world_arrow");
  t.add<WorldButton>("WorldButton", Kind::Button, std::nullopt, "world_panel");
  t.add<ClassicButton>("ClassicButton", Kind::Button, std::nullopt, "button_classic");
}

}  // namespace hopland
