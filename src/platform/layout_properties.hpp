#pragma once
#include <string>

#include "platform/instance.hpp"
#include "platform/room_layout.hpp"

namespace hopland {

// Sets an instance's built-in values and named fields from the custom
// properties its layout gave it. An unknown name or a value of the wrong
// type is a LayoutError naming the file and the object.
void apply_properties(Instance& inst, const PlacedObject& obj, const std::string& file);

}  // namespace hopland
