#include "frontend/button_drawing.hpp"

#include <algorithm>
#include <cmath>

#include "frontend/button.hpp"

namespace hopland {

namespace {
std::uint8_t channel(double a, double b, double t) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(a + (b - a) * t), 0L, 255L));
}

struct Shadow {
  double offset, scale, alpha;
};

// `s` is the button's scale, `shadow_s` the one its shadow is computed from,
// both in units of the look's size `unit`. The shadow's size is
// s * shadow_s^0.5: s^1.5 for every button but the world arrows, whose
// shadow keeps the arrow's own size at rest.
Shadow shadow_of(double s, double shadow_s, double unit) {
  unit = unit > 0 ? unit : 1;
  s /= unit;
  shadow_s = std::max(shadow_s / unit, 0.01);
  return {(4 + std::pow(shadow_s, 14)) * unit, s * std::sqrt(shadow_s) * unit,
          std::min(1.0, 0.75 / std::pow(shadow_s, 8))};
}

Box scaled(const Box& b, double ox, double oy, double k) {
  return {ox + (b.left - ox) * k, oy + (b.top - oy) * k, ox + (b.right - ox) * k,
          oy + (b.bottom - oy) * k};
}
}  // namespace

Color mix_colour(Color a, Color b, double t) {
  return {channel(a.r, b.r, t), channel(a.g, b.g, t), channel(a.b, b.b, t)};
}

void draw_shadowed(Canvas& canvas, const Instance& b, double shadow_offset, double unit) {
  const double s = b.xscale;
  const double mirror = b.xscale < 0 ? -1 : 1;
  const Shadow sh = shadow_of(std::abs(s), std::abs(s) - shadow_offset * unit, unit);
  canvas.sprite(b.sprite, b.frame, b.x + sh.offset, b.y + sh.offset, sh.scale * mirror, sh.scale,
                b.angle, kBlack, std::min(1.0, sh.alpha) * b.alpha);
  canvas.sprite(b.sprite, b.frame, b.x, b.y, b.xscale, b.yscale, b.angle,
                mix_colour(b.tint, kWhite, AnimatedButton::kDrawMix), b.alpha);
}

void draw_plain_button(Canvas& canvas, const Instance& b, const std::string& label,
                       const ButtonLook& look) {
  const Box box = b.box();
  const double s = std::abs(b.xscale);
  if (look.drawing == ButtonLook::Drawing::Shadowed) {
    const Shadow sh = shadow_of(s, s - look.shadow_scale_offset * look.unit, look.unit);
    const double k = s == 0 ? 1 : sh.scale / s;
    canvas.rect(scaled(box, b.x, b.y, k).moved(sh.offset, sh.offset), kBlack, sh.alpha * b.alpha);
  }
  canvas.rect(box, mix_colour(b.tint, kWhite, AnimatedButton::kDrawMix), b.alpha);
  canvas.rect(box, Color{43, 29, 46}, b.alpha, /*outline*/ true);
  canvas.text("font_main", label, (box.left + box.right) / 2, (box.top + box.bottom) / 2,
              HAlign::Center, VAlign::Middle, Color{43, 29, 46}, b.alpha, s);
}

void draw_focus_ring(Canvas& canvas, const Box& box, double alpha) {
  // a gold band four units wide between two dark lines: as plain as a press
  // on any backdrop, and clear of the button's own outline
  for (int i = 0; i < 6; ++i) {
    const double g = 5 + i;
    const bool edge = i == 0 || i == 5;
    canvas.rect({box.left - g, box.top - g, box.right + g, box.bottom + g},
                edge ? Color{43, 29, 46} : kFocusRing, alpha, /*outline*/ true);
  }
}

}  // namespace hopland
