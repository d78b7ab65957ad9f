#include "platform/type_registry.hpp"

#include <stdexcept>

namespace hopland {

TypeId TypeRegistry::add(TypeInfo info) {
  if (by_name_.count(info.name)) throw std::logic_error("object type registered twice: " + info.name);
  const TypeId id = size();
  by_name_.emplace(info.name, id);
  types_.push_back(std::move(info));
  return id;
}

void TypeRegistry::alias(const std::string& alias, const std::string& name) {
  by_name_.emplace(alias, by_name_.at(name));
}

std::optional<TypeId> TypeRegistry::find(const std::string& name) const {
  auto it = by_name_.find(name);
  if (it == by_name_.end()) return std::nullopt;
  return it->second;
}

}  // namespace hopland
