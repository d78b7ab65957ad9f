#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/type_registry.hpp"

namespace hopland {

// Tiled's object types (the JSON object types file Tiled 1.8 reads, which
// later versions import as classes): every type the registry can place, in
// registration order, with the properties a layout may give it — the
// built-in values, then the type's own fields — each with its type and the
// value a new object of the type starts with. Coloured by what the type is,
// so enemies, pickups and terrain stand apart in the editor.
nlohmann::json tiled_object_types(const TypeRegistry& types);

// --export-tiled-types FILE: writes them; false (and a message) when the
// file cannot be written.
bool export_tiled_types(const TypeRegistry& types, const std::filesystem::path& file,
                        std::string* error);

}  // namespace hopland
