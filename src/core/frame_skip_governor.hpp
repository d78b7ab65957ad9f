#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/instance.hpp"

namespace hopland {

// Keeps a slow phone playing at full speed: it averages how long the drawn
// frames take over the last five seconds and, while that no longer fits the
// frame budget, skips drawing every other frame. The game logic runs every
// frame regardless, so the game never slows down; only the picture rate
// halves. There is at most one; it stays idle in the menu, settings and shop
// rooms, whose drawing is never skipped.
class FrameSkipGovernor final : public Instance {
 public:
  double numvals = 300;  // samples in the window: five seconds of frames
  double valat = 0;      // next ring slot to write
  double start_t = 0;    // clock (microseconds) when the last drawn frame's update ended
  double frame_at = 0;   // frames counted since the window was reset
  double skip_frame = 0;
  double drawing_enabled = 1;  // 1 while the averaged cost fits the budget
  double first_time = 1;       // 1 when the window must be reset before measuring
  std::string debug_txt;

  static constexpr double kWindowSeconds = 5;
  // The first frames after a (re)start load the room's art and music: they
  // say nothing about how the game keeps up, and one such frame alone would
  // tip the average for seconds. They are not measured.
  static constexpr double kSettleFrames = 10;
  static constexpr double kMicrosPerSecond = 1'000'000;

  void create() override;
  void room_start() override;
  void room_end() override;
  void step() override;
  void end_step() override;
  void draw(Canvas&) override {}
  void draw_screen(Canvas& canvas) override;
  void destroyed() override;
  void fields(FieldVisitor& v) override {
    v.field("numvals", numvals);
    v.field("valat", valat);
    v.field("start_t", start_t);
    v.field("frame_at", frame_at);
    v.field("skip_frame", skip_frame);
    v.field("drawing_enabled", drawing_enabled);
    v.field("first_time", first_time);
    v.field("debug_txt", debug_txt);
  }

  [[nodiscard]] const std::vector<double>& samples() const { return vals_; }

 private:
  void reset_window(std::int64_t now);
  void measure(std::int64_t now);
  [[nodiscard]] bool idle_here() const;

  std::vector<double> vals_;
  bool duplicate_ = false;
};

}  // namespace hopland
