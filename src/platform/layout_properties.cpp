/*
 * Checks a layout's custom properties and writes them into instances. Both passes sort a property
 * the same way: "sprite" first, then the built-in numbers, then the type's own fields, which a
 * visitor finds by name. validate_layout tries these last on a throwaway object, while
 * apply_properties sets the real instance and repeats the checks as it goes, so it does not depend
 * on the first pass having run.
 */
#include "platform/layout_properties.hpp"

#include <functional>
#include <map>

#include "platform/layout_error.hpp"
#include "platform/sprite.hpp"
#include "platform/type_registry.hpp"

namespace hopland {

namespace {

// Offered every field of an object, it assigns the value to those whose name matches. Make a new
// one for each property, since the two flags are never reset. It keeps only a view of the name and
// a reference to the value, so both must outlive it.
class PropertyApplier final : public FieldVisitor {
 public:
  PropertyApplier(std::string_view name, const PropertyValue& value) : name_(name), value_(value) {}
  bool found = false;
  bool type_error = false;
  void field(std::string_view n, double& v) override {
    if (n != name_) return;
    found = true;
    // A numeric field also takes a bool, as 1 or 0. Any other value leaves the field as it was and
    // sets type_error.
    if (auto* d = std::get_if<double>(&value_))
      v = *d;
    else if (auto* b = std::get_if<bool>(&value_))
      v = *b ? 1 : 0;
    else
      type_error = true;
  }
  void field(std::string_view n, std::string& v) override {
    if (n != name_) return;
    found = true;
    if (auto* s = std::get_if<std::string>(&value_))
      v = *s;
    else
      type_error = true;
  }

 private:
  std::string_view name_;
  const PropertyValue& value_;
};

// The same conversion for built-ins, which are not reached through fields(): true gives 1.0, and a
// value neither number nor bool gives nothing.
std::optional<double> number(const PropertyValue& v) {
  if (auto* d = std::get_if<double>(&v)) return *d;
  if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
  return std::nullopt;
}

// "sprite" has no entry in the setter map of apply_properties, because both functions deal with it
// before they look for a number.
const char* const kBuiltins[] = {"depth", "visible", "xscale",      "yscale", "angle",
                                 "alpha", "frame",   "frame_speed", "sprite"};

bool is_builtin(const std::string& name) {
  for (const char* b : kBuiltins)
    if (name == b) return true;
  return false;
}

}  // namespace

void validate_layout(const RoomLayout& layout, const TypeRegistry& types,
                     const SpriteBank& sprites) {
  // An empty follow name passes unchecked; only a name that is given has to exist.
  if (!layout.view.follow.empty() && !types.find(layout.view.follow))
    throw LayoutError(layout.file + ": the view follows unknown object type '" +
                      layout.view.follow + "'");
  for (const PlacedObject& obj : layout.objects) {
    const std::string where = layout.file + ": object " + std::to_string(obj.layout_id);
    auto type = types.find(obj.type);
    if (!type) throw LayoutError(where + " has unknown type '" + obj.type + "'");
    // A fresh object of the type, used only to learn its fields; what the applier writes into it
    // is dropped with it.
    auto probe = types.get(*type).make();
    for (const auto& [name, value] : obj.properties) {
      if (name == "sprite") {
        auto* art = std::get_if<std::string>(&value);
        if (!art)
          throw LayoutError(where + " (" + obj.type + "): property 'sprite' must be a string");
        if (!sprites.find(*art))
          throw LayoutError(where + " (" + obj.type + "): property 'sprite' names unknown art '" +
                            *art + "'");
        continue;
      }
      if (is_builtin(name)) {
        if (!number(value))
          throw LayoutError(where + " (" + obj.type + "): property '" + name +
                            "' must be a number");
        continue;
      }
      PropertyApplier applier(name, value);
      probe->fields(applier);
      if (!applier.found)
        throw LayoutError(where + " (" + obj.type + "): unknown property '" + name + "'");
      if (applier.type_error)
        throw LayoutError(where + " (" + obj.type + "): property '" + name +
                          "' has a value of the wrong type");
    }
  }
}

void apply_properties(Instance& inst, const PlacedObject& obj, const std::string& file) {
  // A lambda, so the text is built only when an error is thrown.
  auto where = [&] {
    return file + ": object " + std::to_string(obj.layout_id) + " (" + obj.type + ")";
  };
  using Setter = std::function<void(double)>;
  // The setters hold inst by reference and live only for this call. Each takes a double, so
  // "visible" is true for anything but 0.
  const std::map<std::string, Setter> builtins = {
      // keep in step with kBuiltins
      {"depth", [&](double v) { inst.depth = v; }},
      {"visible", [&](double v) { inst.visible = v != 0; }},
      {"xscale", [&](double v) { inst.xscale = v; }},
      {"yscale", [&](double v) { inst.yscale = v; }},
      {"angle", [&](double v) { inst.angle = v; }},
      {"alpha", [&](double v) { inst.alpha = v; }},
      {"frame", [&](double v) { inst.frame = v; }},
      {"frame_speed", [&](double v) { inst.frame_speed = v; }},
  };
  // Properties are set one by one: a throw part-way leaves the earlier ones in place.
  for (const auto& [name, value] : obj.properties) {
    if (name == "sprite") {
      auto* s = std::get_if<std::string>(&value);
      if (!s) throw LayoutError(where() + ": property 'sprite' must be a string");
      inst.set_sprite(*s);
      // The failed lookup shows only in the instance, so it is tested after the call.
      if (inst.sprite == kNoSprite)
        throw LayoutError(where() + ": property 'sprite' names unknown art '" + *s + "'");
      continue;
    }
    // Built-ins are looked up first, so a field with the same name as one cannot be set from a
    // layout.
    if (auto it = builtins.find(name); it != builtins.end()) {
      auto n = number(value);
      if (!n) throw LayoutError(where() + ": property '" + name + "' must be a number");
      it->second(*n);
      continue;
    }
    PropertyApplier applier(name, value);
    inst.fields(applier);
    if (!applier.found) throw LayoutError(where() + ": unknown property '" + name + "'");
    if (applier.type_error)
      throw LayoutError(where() + ": property '" + name + "' has a value of the wrong type");
  }
}

}  // namespace hopland
