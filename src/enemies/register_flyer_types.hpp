#pragma once
#include "platform/type_registry.hpp"

namespace hopland {

// The flying enemies, the bee's sting, and the walkers that strike back with
// their attack forms.
void register_flyer_types(TypeRegistry& types);

}  // namespace hopland
