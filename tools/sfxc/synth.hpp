#pragma once
#include <vector>

#include "patch.hpp"

namespace hopland::sfx {

// Renders the patch at its sample rate: samples in -1..1, starting and ending
// at silence so a sound may be cut and restarted without a click.
std::vector<float> render(const Patch& patch);

}  // namespace hopland::sfx
