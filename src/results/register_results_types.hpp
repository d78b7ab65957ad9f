#pragma once
#include "platform/type_registry.hpp"

namespace hopland {

// The level end: the goal, the result panels, their buttons and the
// rewarded offers.
void register_results_types(TypeRegistry& t);

}  // namespace hopland
