#pragma once
#include <string>

#include "platform/instance.hpp"
#include "platform/room_layout.hpp"

namespace hopland {

// Sets an instance's built-in values and named fields from the custom
// properties its layout gave it. An unknown name or a value of the wrong
// type is a LayoutError naming the file and the object.
void apply_properties(Instance& inst, const PlacedObject& obj, const std::string& file);

class TypeRegistry;
class SpriteBank;
struct RoomLayout;

// Checks, before any object of the room is made, that every object's type
// exists, every property names a built-in value or a field of that type, the
// art a "sprite" property names exists, and the view follows a known type.
// Throws LayoutError at the first fault.
void validate_layout(const RoomLayout& layout, const TypeRegistry& types,
                     const SpriteBank& sprites);

}  // namespace hopland
