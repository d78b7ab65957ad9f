#include "core/frame_skip_governor.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/debug_options.hpp"
#include "core/room_catalogue.hpp"
#include "platform/room.hpp"

namespace hopland {

namespace {
// Rooms whose drawing is never skipped: their animations and scrolling must
// stay smooth, and nothing in them is heavy.
bool never_skips(const std::string& room) {
  return room == named_room::kMenu || room == named_room::kSettings || room == named_room::kShop;
}
}  // namespace

void FrameSkipGovernor::create() {
  if (room().count(Kind::FrameSkipGovernor) > 1) {
    duplicate_ = true;
    remove();
    return;
  }
  numvals = kWindowSeconds * room().speed;
  vals_.assign(static_cast<std::size_t>(numvals), 0.0);
  start_t = static_cast<double>(game().clock().micros());
}

void FrameSkipGovernor::room_start() { first_time = 1; }

// The next room may have no governor at all: it must not inherit a frame
// with drawing switched off.
void FrameSkipGovernor::room_end() {
  first_time = 1;
  game().set_drawing_enabled(true);
}

void FrameSkipGovernor::step() {
  if (input().pressed(Key::F3)) {
    DebugOptions& o = debug_options(game());
    o.overlay = !o.overlay;
  }
}

bool FrameSkipGovernor::idle_here() const { return never_skips(room().name()); }

void FrameSkipGovernor::reset_window(std::int64_t now) {
  skip_frame = 0;
  frame_at = 0;
  std::fill(vals_.begin(), vals_.end(), 0.0);
  valat = 0;
  drawing_enabled = 1;
  game().set_drawing_enabled(true);
  first_time = 0;
  start_t = static_cast<double>(now);
}

// One sample per drawn frame: the time from the end of the last drawn
// frame's update to now, which spans its drawing and this frame's update.
// The game's clock runs only while a frame keeps the game busy (the window
// stops it while it waits for the display), so a frame that waited for the
// screen does not count as a slow one.
// The sample is quadratic in that time, so a few very slow frames weigh
// more than many slightly slow ones.
void FrameSkipGovernor::measure(std::int64_t now) {
  const double rate = room().speed;
  const double dev = rate / 60;
  const double d = static_cast<double>(now) - start_t;
  const auto slot = static_cast<std::size_t>(valat);
  vals_[slot] = d * d * (rate - dev) / kMicrosPerSecond;
  valat = static_cast<double>((slot + 1) % vals_.size());

  double sum = 0;
  for (double v : vals_) sum += v;
  const double avg = sum / numvals;
  drawing_enabled = avg * (rate - dev) < kMicrosPerSecond ? 1 : 0;

  const double unthrottled = d > 0 ? kMicrosPerSecond / d : rate;
  const double achieved = std::min(rate, std::round(unthrottled));
  char cost[32];
  std::snprintf(cost, sizeof cost, "%.2f", avg * rate / kMicrosPerSecond);
  debug_txt = "FPS/ROOM_SPEED/FPS REAL:#" + std::to_string(static_cast<long>(achieved)) + "/" +
              std::to_string(room().speed) + "/" +
              std::to_string(static_cast<long>(std::floor(unthrottled))) + "#Cost: " + cost + "/1" +
              "#SKIP: " + (drawing_enabled == 0 ? "1" : "0");
}

// After every other update of the frame, just before the room is drawn.
void FrameSkipGovernor::end_step() {
  if (idle_here()) return;
  const std::int64_t now = game().clock().micros();
  if (first_time == 1) reset_window(now);
  if (skip_frame == 0 && frame_at >= kSettleFrames) measure(now);
  skip_frame = 0;
  game().set_drawing_enabled(true);
  // Over budget: draw the even frames of the count and skip the odd ones.
  if (drawing_enabled == 0 && std::fmod(frame_at, 2) == 1) {
    skip_frame = 1;
    game().set_drawing_enabled(false);
  }
  frame_at += 1;
  if (skip_frame == 0) start_t = static_cast<double>(now);
}

void FrameSkipGovernor::draw_screen(Canvas& canvas) {
  if (!debug_options(game()).overlay) return;
  canvas.text("font_main", debug_txt, 10, 10, HAlign::Left, VAlign::Top, kBlack);
}

// Pausing removes the governor: the screen must never stay frozen.
void FrameSkipGovernor::destroyed() {
  if (duplicate_) return;
  skip_frame = 0;
  drawing_enabled = 1;
  game().set_drawing_enabled(true);
}

}  // namespace hopland
