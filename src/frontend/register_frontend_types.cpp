/*
 * Registers the four base button classes under their type names, all as Kind::Button and without a
 * depth of their own.
 */
#include "frontend/register_frontend_types.hpp"

#include "frontend/button.hpp"

namespace hopland {

void register_frontend_types(TypeRegistry& t) {
  t.add<CommonButton>("Button", Kind::Button);
  t.add<ScrollButton>("ButtonScroll", Kind::Button);
  t.add<ClassicScrollButton>("ClassicScroll", Kind::Button);
  t.add<ScrollRightButton>("ButtonScrollRight", Kind::Button);
}

}  // namespace hopland
