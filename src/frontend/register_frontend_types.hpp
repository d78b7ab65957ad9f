#pragma once
#include "platform/type_registry.hpp"

namespace hopland {

// The front end's object types: the four animated button kinds every
// tappable element extends.
void register_frontend_types(TypeRegistry& t);

}  // namespace hopland
