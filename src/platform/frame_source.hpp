#pragma once
#include <string>

#include "platform/canvas.hpp"
#include "platform/input.hpp"

namespace hopland {

// What a driver (the window loop, the headless runner, a browser's animation
// callback) needs of the game: feed input, advance one frame, show the picture.
class FrameSource {
 public:
  virtual ~FrameSource() = default;
  virtual Input& input() = 0;
  // Runs one whole frame of game logic and records its drawing.
  virtual void advance_frame() = 0;
  // The drawing of the last frame (check Frame::drawn).
  [[nodiscard]] virtual const Frame& frame() const = 0;
  // Frames per second of the current room (60 or 30).
  [[nodiscard]] virtual int room_speed() const = 0;
  // The number of the next frame to run; input events for it carry this number.
  [[nodiscard]] virtual long frame_number() const = 0;
  [[nodiscard]] virtual bool quit_requested() const = 0;
  // The operating system is about to send the game to the background (the
  // player switched apps, took a call, locked the phone), or brought it back.
  // Called between frames; everything the game must do before it may be
  // stopped is done when the call returns.
  virtual void app_will_enter_background() {}
  virtual void app_did_enter_foreground() {}
};

}  // namespace hopland
