/*
 * Moves properties of instances toward targets over time. Starting a tween drops the ones it would
 * clash with and stores only the goal; the start value is read from the instance on the tween's
 * first advance. Each advance turns elapsed time into a share of the duration, bends it through
 * the easing curve, writes the blended value and at the end erases the tweens that are done.
 */
#include "platform/tween.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/room.hpp"

namespace hopland {

double ease(Easing easing, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (easing) {
    case Easing::Linear:
      return t;
    case Easing::QuadIn:
      return t * t;
    case Easing::QuadOut:
      return t * (2 - t);
    case Easing::QuadInOut:
      // Both halves give 0.5 at t = 0.5, so the curve has no jump where they meet.
      return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Easing::SineInOut:
      return -(std::cos(std::numbers::pi * t) - 1) / 2;
    case Easing::BackOut: {
      const double c1 = 1.70158, c3 = c1 + 1;
      return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
    }
    case Easing::ElasticOut: {
      // The formula misses the end slightly: at t = 1 it gives 1 + 2^-10 * 0.5, about 1.0005, so
      // the ends are returned exactly.
      if (t == 0 || t == 1) return t;
      const double c4 = (2 * std::numbers::pi) / 3;
      return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * c4) + 1;
    }
    case Easing::BounceOut: {
      const double n1 = 7.5625, d1 = 2.75;
      if (t < 1 / d1) return n1 * t * t;
      if (t < 2 / d1) {
        // Shifting t centres this arc on its low point. At t = 1 / 2.75 the shifted value is -0.5
        // / 2.75, which gives 0.25 + 0.75 = 1, where the first arc ended.
        t -= 1.5 / d1;
        return n1 * t * t + 0.75;
      }
      if (t < 2.5 / d1) {
        t -= 2.25 / d1;
        return n1 * t * t + 0.9375;
      }
      t -= 2.625 / d1;
      return n1 * t * t + 0.984375;
    }
  }
  return t;
}

int Tweens::start(const Instance& inst, TweenProperty prop, double target, double ms,
                  Easing easing) {
  // Must come before the push, or the new tween would be erased along with the old ones.
  cancel(inst, prop);
  Tween t{next_++, inst.id(), prop};
  t.to = target;
  t.duration = ms;
  t.easing = easing;
  tweens_.push_back(t);
  return t.handle;
}

int Tweens::start_tint(const Instance& inst, Color target, double ms, Easing easing) {
  cancel(inst, TweenProperty::Tint);
  Tween t{next_++, inst.id(), TweenProperty::Tint};
  t.to_c = target;
  t.duration = ms;
  t.easing = easing;
  tweens_.push_back(t);
  return t.handle;
}

void Tweens::cancel(int handle) {
  std::erase_if(tweens_, [&](const Tween& t) { return t.handle == handle; });
}

// Scale writes both axes, so it clashes with XScale and YScale in either direction. XScale and
// YScale leave each other running, and Angle and Tint clash only with themselves.
void Tweens::cancel(const Instance& inst, TweenProperty prop) {
  std::erase_if(tweens_, [&](const Tween& t) {
    return t.target == inst.id() &&
           (t.prop == prop ||
            (prop == TweenProperty::Scale && t.prop != TweenProperty::Angle &&
             t.prop != TweenProperty::Tint) ||
            (t.prop == TweenProperty::Scale &&
             (prop == TweenProperty::XScale || prop == TweenProperty::YScale)));
  });
}

bool Tweens::running(int handle) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const Tween& t) { return t.handle == handle; });
}

namespace {
double lerp(double a, double b, double k) { return a + (b - a) * k; }
}  // namespace

void Tweens::advance(Room& room, double ms) {
  for (auto& t : tweens_) {
    Instance* inst = room.find(t.target);
    if (!inst) {
      // A negative duration marks the tween for the erase after the loop; erasing here would
      // invalidate the iteration.
      t.elapsed = t.duration = -1;
      continue;
    }
    if (!t.started) {
      t.started = true;
      switch (t.prop) {
        case TweenProperty::XScale:
        case TweenProperty::Scale:
          // Scale has a single start value, taken from the x axis; a different yscale is
          // overwritten on the first step.
          t.from = inst->xscale;
          break;
        case TweenProperty::YScale:
          t.from = inst->yscale;
          break;
        case TweenProperty::Angle:
          t.from = inst->angle;
          break;
        case TweenProperty::Tint:
          t.from_c = inst->tint;
          break;
      }
    }
    // Capped so that an overlong step still ends on the target: 90 of 100 ms plus 16 gives 100,
    // hence k = 1. A duration of zero goes straight to k = 1 without dividing.
    t.elapsed = std::min(t.duration, t.elapsed + ms);
    const double k = t.duration <= 0 ? 1.0 : ease(t.easing, t.elapsed / t.duration);
    switch (t.prop) {
      case TweenProperty::XScale:
        inst->xscale = lerp(t.from, t.to, k);
        break;
      case TweenProperty::YScale:
        inst->yscale = lerp(t.from, t.to, k);
        break;
      case TweenProperty::Scale:
        inst->xscale = inst->yscale = lerp(t.from, t.to, k);
        break;
      case TweenProperty::Angle:
        inst->angle = lerp(t.from, t.to, k);
        break;
      case TweenProperty::Tint:
        inst->tint = Color{static_cast<std::uint8_t>(std::lround(lerp(t.from_c.r, t.to_c.r, k))),
                           static_cast<std::uint8_t>(std::lround(lerp(t.from_c.g, t.to_c.g, k))),
                           static_cast<std::uint8_t>(std::lround(lerp(t.from_c.b, t.to_c.b, k)))};
        break;
    }
    room.moved(*inst);  // a scale changes the box queries find it by
  }
  // Runs after the final value is written, so running() turns false in the same advance that
  // reaches the target.
  std::erase_if(tweens_, [](const Tween& t) { return t.duration < 0 || t.elapsed >= t.duration; });
}

}  // namespace hopland
