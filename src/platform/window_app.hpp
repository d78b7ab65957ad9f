#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/frame_source.hpp"
#include "platform/sprite.hpp"

namespace hopland {

class SdlClock;

struct WindowOptions {
  // Every input event the window feeds the game is written here as an input
  // script, with the frame it took effect in.
  std::optional<std::filesystem::path> record;
  bool fullscreen = false;
  // A gamepad mapping database in SDL's text format; used when it exists,
  // otherwise the pads SDL knows by itself work.
  std::filesystem::path mapping_file;
  int width = 1280, height = 720;  // the window's size when not full screen
  // The game's clock: stopped while the window waits, so the game measures
  // how long its frames keep it busy.
  SdlClock* clock = nullptr;
  // Called before each frame's logic with the frame's number (from 0): an
  // input script feeds its events here.
  std::function<void(long frame)> before_frame;
  // The window closes after this many frames (0 when the window is closed).
  std::optional<long> frames;
};

// The window's loop, one pass per call: the events that arrived, the frames
// the clock says are due, the picture. The native loop calls it until it is
// over; a browser calls it once per animation frame of its page, and since
// a page's loop outlives the call that started it, the loop keeps all it
// uses itself.
class WindowLoop {
 public:
  virtual ~WindowLoop() = default;
  // False once the loop is over: the game quit, the window was closed or
  // the frames asked for have run.
  virtual bool pass() = 0;
  // The player left (a hidden page, an app sent to the background) or came
  // back: the game hears it at once and no frames run while away.
  virtual void leave() = 0;
  virtual void come_back() = 0;
  // Frames of game logic run so far.
  [[nodiscard]] virtual long frames_run() const = 0;
  // Loads an atlas page (its index in the sprite bank) for draws at `scale`
  // output pixels per art pixel ahead of its first draw, where there are no
  // threads to decode it on the side; true when it had to be loaded.
  virtual bool warm_page(int atlas, double scale) = 0;
};

// Starts the display's system (SDL's video and events: the display server,
// its input method, the desktop bus) ahead of the window, on the thread that
// will open it, which takes as long as loading the game: the caller loads
// the game on another thread meanwhile. open_window finds it running (and
// starts it itself when it was not); a fault shows when the window opens.
void start_display_system();

// While it lives, the environment leaves out of the display's start what
// the game does not use (on Linux desktops: the X input method's compose
// table, launching a desktop bus where none is named); the user's own comes
// back when it goes. The environment is not safe to change while another
// thread reads it: made before the game's other threads start, gone after
// they are joined.
class DisplayStartEnvironment {
 public:
  DisplayStartEnvironment();
  ~DisplayStartEnvironment();
  DisplayStartEnvironment(const DisplayStartEnvironment&) = delete;
  DisplayStartEnvironment& operator=(const DisplayStartEnvironment&) = delete;

 private:
  bool compose_set_ = false, bus_set_ = false;
};

// Opens a resizable window for the game; nothing (the fault printed) when
// it cannot open.
std::unique_ptr<WindowLoop> open_window(FrameSource& game, const SpriteBank& bank,
                                        const std::filesystem::path& data_dir,
                                        WindowOptions options);

}  // namespace hopland
