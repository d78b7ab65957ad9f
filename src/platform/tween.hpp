#pragma once
#include <vector>

#include "platform/geometry.hpp"
#include "platform/instance.hpp"

namespace hopland {

class Room;

enum class Easing { Linear, QuadIn, QuadOut, QuadInOut, SineInOut, BackOut, ElasticOut, BounceOut };
double ease(Easing easing, double t);  // t in 0..1

enum class TweenProperty { XScale, YScale, Scale, Angle, Tint };

// Value animation: moves one property of an instance from its value at the
// start to a target over a time in milliseconds. Time advances with game
// frames, so a tween lasts the same number of frames on every machine.
class Tweens {
 public:
  int start(const Instance& inst, TweenProperty prop, double target, double ms,
            Easing easing = Easing::QuadOut);
  int start_tint(const Instance& inst, Color target, double ms, Easing easing = Easing::Linear);
  void cancel(int handle);
  void cancel(const Instance& inst, TweenProperty prop);
  [[nodiscard]] bool running(int handle) const;
  // Moves every tween on by ms; tweens whose instance is gone end.
  void advance(Room& room, double ms);
  void clear() { tweens_.clear(); }

 private:
  struct Tween {
    int handle;
    InstanceId target;
    TweenProperty prop;
    double from = 0, to = 0;
    Color from_c, to_c;
    bool started = false;
    double elapsed = 0, duration = 0;
    Easing easing;
  };
  std::vector<Tween> tweens_;
  int next_ = 1;
};

}  // namespace hopland
