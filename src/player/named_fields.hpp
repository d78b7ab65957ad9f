#pragma once
#include <optional>
#include <string_view>

#include "platform/instance.hpp"

namespace hopland {

// The player acts on other objects by their named fields (an enemy's
// `death`, a block's `breakbrick`) and reads others (a platform's `xmov`),
// whatever their type: these reach a field by name through the object's own
// field list. A field the object does not have reads as nothing and is not
// written.
std::optional<double> read_field(Instance& inst, std::string_view name);
bool write_field(Instance& inst, std::string_view name, double value);

}  // namespace hopland
