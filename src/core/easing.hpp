#pragma once

namespace hopland {

// Moves value towards target by step without passing it.
[[nodiscard]] double approach(double value, double target, double step);

// Eases value towards target by a constant fraction of the remaining
// distance; once closer than 0.0005 it lands on target exactly, so a panel
// eased every frame comes to rest instead of creeping for ever.
[[nodiscard]] double smooth_approach(double value, double target, double factor);

}  // namespace hopland
