#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/instance.hpp"
#include "platform/kind.hpp"

namespace hopland {

struct TypeInfo {
  std::string name;             // the object type's name, as layouts spell it
  std::optional<Kind> kind;     // the kind it is (with every kind above)
  std::optional<double> depth;  // drawing depth; the layout layer's when unset
  std::string sprite;           // art it starts with
  bool static_body = false;     // never moves: filed in the grid once
  std::function<std::unique_ptr<Instance>()> make;
};

// Every object type the game can build, registered by name in one place at
// start-up (never by static constructors).
class TypeRegistry {
 public:
  TypeId add(TypeInfo info);
  template <class T>
  TypeId add(std::string name, std::optional<Kind> kind = std::nullopt,
             std::optional<double> depth = std::nullopt, std::string sprite = {},
             bool static_body = false) {
    TypeId id = add(TypeInfo{std::move(name), kind, depth, std::move(sprite), static_body,
                             [] { return std::make_unique<T>(); }});
    by_cpp_type_[std::type_index(typeid(T))] = id;
    return id;
  }
  // A rule every type of a kind (or of a kind below it) must meet: `fits`
  // is asked about a sample the type's maker makes, for the types already
  // registered and for each one added later. A type that breaks it is a
  // fault of the program: std::logic_error names the type and `what` it
  // must be.
  void require(Kind kind, std::string what, std::function<bool(Instance&)> fits);
  // Another name that layouts may use for an existing type.
  void alias(const std::string& alias, const std::string& name);

  [[nodiscard]] std::optional<TypeId> find(const std::string& name) const;
  template <class T>
  [[nodiscard]] TypeId of() const {
    return by_cpp_type_.at(std::type_index(typeid(T)));
  }
  [[nodiscard]] const TypeInfo& get(TypeId id) const { return types_.at(id); }
  [[nodiscard]] int size() const { return static_cast<int>(types_.size()); }

 private:
  struct Requirement {
    Kind kind;
    std::string what;
    std::function<bool(Instance&)> fits;
  };
  void check(const TypeInfo& info, const Requirement& r) const;

  std::vector<Requirement> requirements_;
  std::vector<TypeInfo> types_;
  std::map<std::string, TypeId> by_name_;
  std::map<std::type_index, TypeId> by_cpp_type_;
};

}  // namespace hopland
