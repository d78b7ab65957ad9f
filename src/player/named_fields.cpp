/*
 * Reaches a numeric field by name by sending a small visitor through the object's own fields();
 * reading and writing share that visitor, and a write is a visit that carries a value.
 */
#include "player/named_fields.hpp"

#include <string>

namespace hopland {

namespace {
class OneField final : public FieldVisitor {
 public:
  OneField(std::string_view name, std::optional<double> write) : name_(name), write_(write) {}
  void field(std::string_view n, double& v) override {
    if (n != name_) return;
    if (write_) v = *write_;
    // Set after a write too, which is how write_field learns that the name matched.
    found = v;
  }
  // Text fields are skipped, so their names count as not found.
  void field(std::string_view, std::string&) override {}
  std::optional<double> found;

 private:
  std::string_view name_;
  std::optional<double> write_;
};
}  // namespace

std::optional<double> read_field(Instance& inst, std::string_view name) {
  OneField f(name, std::nullopt);
  inst.fields(f);
  return f.found;
}

bool write_field(Instance& inst, std::string_view name, double value) {
  OneField f(name, value);
  inst.fields(f);
  return f.found.has_value();
}

}  // namespace hopland
