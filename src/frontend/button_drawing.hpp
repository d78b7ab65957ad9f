#pragma once
#include <string>

#include "platform/canvas.hpp"
#include "platform/instance.hpp"

namespace hopland {

struct ButtonLook;

// `a` moved the fraction `t` of the way toward `b`.
[[nodiscard]] Color mix_colour(Color a, Color b, double t);

// The shadowed look of the animated buttons, with s the button's scale (less
// `shadow_offset`): a black copy of the image 4 + s^14 units right and down,
// s^1.5 as large, at opacity min(1, 0.75 / s^8), then the image itself in
// its tint mixed 75 % toward white. At rest the shadow stands 5 units off at
// 0.75; pressed to 0.9 it comes in to about 4.23 units, fully dark, as if the
// button were pushed down onto the page.
// `unit` is the size the look is drawn at (see ButtonLook).
void draw_shadowed(Canvas& canvas, const Instance& button, double shadow_offset = 0,
                   double unit = 1);

// The same look for a button without art: its box and its label.
void draw_plain_button(Canvas& canvas, const Instance& button, const std::string& label,
                       const ButtonLook& look);

// The keyboard and gamepad highlight around a button's box.
void draw_focus_ring(Canvas& canvas, const Box& box, double alpha);

inline constexpr Color kFocusRing{255, 210, 63};

}  // namespace hopland
