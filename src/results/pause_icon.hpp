#pragma once
#include "player/touch_controls.hpp"

namespace hopland {

// From the goal's touch or the player's death on, the level's result is
// being written: a pause then could restart the level from a score that
// already holds it, or quit between the result and the run's carry-over.
// Whatever opens the pause menu asks this first.
[[nodiscard]] bool level_over(const Room& room);

// The pause icon at the top-right of a level. Touching it presses P (the
// controls set-up lays a P area over it); P (or Escape, or the platform's
// back key) pressed while the game runs removes the frame-skip governor at
// once and opens the pause menu on the next frame; the game sent to the
// background opens it at once. From the goal's touch or the player's death
// on, pausing is off; once the level's display fades the icon fades out
// over 100 frames and goes.
class Pause final : public ScreenControl {
 public:
  static constexpr int kOpenMenuCountdown = 0;

  void create() override;
  void begin_step() override;
  void step() override;
  void countdown(int index) override;
  void async_event(const AsyncEvent& event) override;
  void draw_screen(Canvas& canvas) override;

 private:
  void stop_governor();
  void open_menu();
  bool opening_ = false;
};

}  // namespace hopland
