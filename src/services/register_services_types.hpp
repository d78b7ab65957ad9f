#pragma once
#include "platform/type_registry.hpp"

namespace hopland {

// ServicesHost, ModalScreen and MenuStartup.
void register_services_types(TypeRegistry& types);

}  // namespace hopland
