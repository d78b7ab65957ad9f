/*
 * Keeps the object types in a list whose index is the TypeId, with a name map pointing into it.
 * Rules and types may arrive in either order: add checks a new type against the known rules, and
 * require checks a new rule against the known types.
 */
#include "platform/type_registry.hpp"

#include <stdexcept>

namespace hopland {

TypeId TypeRegistry::add(TypeInfo info) {
  if (by_name_.count(info.name))
    throw std::logic_error("object type registered twice: " + info.name);
  // Checked before anything is stored, so a type that breaks a rule leaves the registry unchanged.
  for (const Requirement& r : requirements_) check(info, r);
  const TypeId id = size();
  by_name_.emplace(info.name, id);
  types_.push_back(std::move(info));
  return id;
}

void TypeRegistry::require(Kind kind, std::string what, std::function<bool(Instance&)> fits) {
  requirements_.push_back(Requirement{kind, std::move(what), std::move(fits)});
  // Uses the stored rule, since the parameters were moved from.
  for (const TypeInfo& info : types_) check(info, requirements_.back());
}

void TypeRegistry::check(const TypeInfo& info, const Requirement& r) const {
  // Types without a kind are exempt from every rule.
  if (!info.kind || (with_parents(*info.kind) & bit(r.kind)) == 0) return;
  const std::unique_ptr<Instance> sample = info.make();
  if (!sample || !r.fits(*sample))
    throw std::logic_error("object type " + info.name + " is of the " +
                           std::string(kind_name(*info.kind)) + " kind but not " + r.what);
}

void TypeRegistry::alias(const std::string& alias, const std::string& name) {
  // Throws std::out_of_range when the existing name is unknown.
  by_name_.emplace(alias, by_name_.at(name));
}

std::optional<TypeId> TypeRegistry::find(const std::string& name) const {
  auto it = by_name_.find(name);
  if (it == by_name_.end()) return std::nullopt;
  return it->second;
}

}  // namespace hopland
