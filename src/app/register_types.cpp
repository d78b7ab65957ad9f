#include "app/register_types.hpp"

#include "core/register_core_types.hpp"
#include "platform/terrain.hpp"

namespace hopland {

void register_all_types(TypeRegistry& types) {
  register_runtime_types(types);
  register_core_types(types);
}

}  // namespace hopland
