/*
 * Registers the checkpoint and the turnaround, the marker kind at which saws reverse their travel.
 */
#include "level/register_marker_types.hpp"

#include "level/markers.hpp"

namespace hopland {

void register_marker_types(TypeRegistry& types) {
  types.add<Checkpoint>("Checkpoint", Kind::Checkpoint, std::nullopt, {}, true);
  types.add<Turnaround>("Turnaround", Kind::Turnaround, std::nullopt, {}, true);
}

}  // namespace hopland
