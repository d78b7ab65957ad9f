#pragma once
#include "platform/instance.hpp"

namespace hopland {

// A pair of markers placed in a layout: everything drawn after ShaderBegin
// and before ShaderEnd, in drawing order, passes through the game's shader.
// The renderer's shader is a cool haze: it multiplies every colour by
// (0.9, 0.93, 1.0), which sets backdrops back behind the play field.
class ShaderBegin final : public Instance {
 public:
  void draw(Canvas& canvas) override { canvas.shader(true); }
};

class ShaderEnd final : public Instance {
 public:
  void draw(Canvas& canvas) override { canvas.shader(false); }
};

}  // namespace hopland
