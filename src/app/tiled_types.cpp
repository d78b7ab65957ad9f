/*
 * Describes the registry's types as JSON for Tiled. For each type it makes one throwaway object,
 * lists the built-in values, then lets the object visit its own fields with the same lister, so
 * both end up in one property array. The export function only turns that JSON into text and writes
 * it.
 */
#include "app/tiled_types.hpp"

#include <set>

#include "app/output_file.hpp"

namespace hopland {

namespace {

// A type's own fields as a fresh object of it holds them.
class FieldLister final : public FieldVisitor {
 public:
  nlohmann::json properties = nlohmann::json::array();
  void field(std::string_view name, double& value) override { add(name, "float", value); }
  void field(std::string_view name, std::string& value) override { add(name, "string", value); }
  void add(std::string_view name, const char* type, const nlohmann::json& value) {
    // The first entry of a name wins, so a type's own field cannot repeat a built-in property.
    if (!seen_.insert(std::string(name)).second) return;
    properties.push_back({{"name", name}, {"type", type}, {"value", value}});
  }

 private:
  std::set<std::string, std::less<>> seen_;
};

// Tiled reads these as alpha, red, green, blue. The order of the tests matters: a type that is
// both Enemy and Solid gets the enemy colour.
const char* colour_of(const TypeInfo& t) {
  if (!t.kind) return "#ff6080c0";
  const KindMask k = with_parents(*t.kind);
  if (k & bit(Kind::Enemy)) return "#ffe04040";
  if (k & bit(Kind::Pickup)) return "#ffe0b020";
  if (k & bit(Kind::Hazard)) return "#ffc040c0";
  if (k & bit(Kind::Solid)) return "#ff808080";
  return "#ff40a060";
}

}  // namespace

nlohmann::json tiled_object_types(const TypeRegistry& types) {
  nlohmann::json out = nlohmann::json::array();
  for (TypeId id = 0; id < types.size(); ++id) {
    const TypeInfo& t = types.get(id);
    const auto probe = t.make();
    FieldLister list;
    // The built-in values every object takes (platform/layout_properties.cpp).
    list.add("depth", "float", t.depth.value_or(probe->depth));
    list.add("visible", "bool", probe->visible);
    list.add("xscale", "float", probe->xscale);
    list.add("yscale", "float", probe->yscale);
    list.add("angle", "float", probe->angle);
    list.add("alpha", "float", probe->alpha);
    list.add("frame", "float", probe->frame);
    list.add("frame_speed", "float", probe->frame_speed);
    list.add("sprite", "string", t.sprite);
    // Must follow the built-in values, because the lister drops later entries of a name it already
    // holds.
    probe->fields(list);
    out.push_back({{"name", t.name}, {"color", colour_of(t)}, {"properties", list.properties}});
  }
  return out;
}

bool export_tiled_types(const TypeRegistry& types, const std::filesystem::path& file,
                        std::string* error) {
  return write_output_file(file, tiled_object_types(types).dump(1) + "\n", error);
}

}  // namespace hopland
