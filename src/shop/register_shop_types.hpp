#pragma once
#include "platform/type_registry.hpp"

namespace hopland {

// The shop's objects: pages and tabs, the scroller and its rows, the
// preview and its character buttons, buying, skills, counters, free coins.
void register_shop_types(TypeRegistry& t);

}  // namespace hopland
