#include "results/register_results_types.hpp"

#include "results/goal.hpp"

namespace hopland {

void register_results_types(TypeRegistry& t) {
  t.add<Goal>("Goal", Kind::Goal, std::nullopt, "goal");
}

}  // namespace hopland
