#pragma once

namespace hopland {

class TypeRegistry;

// Holds every type registered from now on to the role its kind implies: the
// Player kind is Hurtable and Steered, the Enemy kind an Enemy, the Block
// kind Strikable, the moving platforms' kinds Carriers, the LevelControl
// kind a PlayMode. So an object found by its kind can always be acted on
// through its role, and a type that lacks it fails at start-up.
void require_roles(TypeRegistry& types);

}  // namespace hopland
