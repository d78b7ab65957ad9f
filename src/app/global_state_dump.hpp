#pragma once
#include <nlohmann/json.hpp>

namespace hopland {

// Adds the process-wide values that survive room changes to a dump.
void append_global_state(nlohmann::json& dump);

}  // namespace hopland
