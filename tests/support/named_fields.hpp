#pragma once
// A field of any object reached by its name, through the object's own field
// list, as the dump sees it: tests read what an object shows and set up a
// state by name. A field the object does not have reads as nothing and is
// not written. The game itself acts on other objects through their roles.
#include <optional>
#include <string_view>

#include "platform/instance.hpp"

namespace hopland {

namespace test_detail {
class OneField final : public FieldVisitor {
 public:
  OneField(std::string_view name, std::optional<double> write) : name_(name), write_(write) {}
  void field(std::string_view n, double& v) override {
    if (n != name_) return;
    if (write_) v = *write_;
    found = v;
  }
  void field(std::string_view, std::string&) override {}
  std::optional<double> found;

 private:
  std::string_view name_;
  std::optional<double> write_;
};
}  // namespace test_detail

inline std::optional<double> read_field(Instance& inst, std::string_view name) {
  test_detail::OneField f(name, std::nullopt);
  inst.fields(f);
  return f.found;
}

inline bool write_field(Instance& inst, std::string_view name, double value) {
  test_detail::OneField f(name, value);
  inst.fields(f);
  return f.found.has_value();
}

}  // namespace hopland
