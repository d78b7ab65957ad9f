#include "platform/sdl/sdl_window_app.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "platform/fixed_step.hpp"
#include "platform/input_script_writer.hpp"
#include "platform/sdl/sdl_clock.hpp"
#include "platform/sdl/sdl_frame_renderer.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/sdl_input_feeder.hpp"
#include "platform/window_app.hpp"

namespace hopland {

namespace {

// The hints SDL reads as it starts.
void set_hints() {
  // A finger is a pointer of its own; SDL's mouse copy of it (and the touch
  // copy of the mouse) would count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Android: the loop keeps its thread in the background, so it hears it is
  // leaving, pauses and writes the save (it then runs no frames).
  SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
}

// SDL is started once for the window and stopped on every way out. The
// gamepads are looked for after the first picture (the devices found come
// as events then), which is not kept waiting for the search.
struct SdlSession {
  bool ok = false;
  SdlSession() { ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0; }
  ~SdlSession() { SDL_Quit(); }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

RendererPtr make_renderer(SDL_Window* window) {
  RendererPtr r(SDL_CreateRenderer(
      window, -1,
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
  if (!r) {
    std::cerr << "hopland: no accelerated renderer (" << SDL_GetError()
              << "), drawing in software\n";
    r.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  }
  return r;
}

}  // namespace

bool is_fullscreen_toggle(const SDL_KeyboardEvent& k) {
  if (k.keysym.sym == SDLK_F11) return true;
  const bool enter = k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER;
  return enter && (k.keysym.mod & KMOD_ALT) != 0;
}

void toggle_fullscreen(SDL_Window* window) {
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

PointerMapping pointer_mapping(SDL_Window* window, const Frame& frame) {
  PointerMapping m;
  SDL_GetWindowSize(window, &m.window_w, &m.window_h);
  m.box = SdlFrameRenderer::letterbox_of(frame, m.window_w, m.window_h);
  m.view_w = frame.view.width() > 0 ? frame.view.width() : frame.port_w;
  m.view_h = frame.view.height() > 0 ? frame.view.height() : frame.port_h;
  return m;
}

namespace {

class SdlWindowLoop final : public WindowLoop {
 public:
  SdlWindowLoop(FrameSource& game, WindowOptions options)
      : game_(game), options_(std::move(options)) {}

  // Everything that can fail; false with the fault printed.
  bool open(const SpriteBank& bank, const std::filesystem::path& data_dir);
  // Starts the gamepads and reads their mappings.
  void start_gamepads();
  bool pass() override;
  void leave() override;
  void come_back() override;
  long frames_run() const override { return frames_run_; }
  bool warm_page(int atlas, double scale) override { return painter_->warm_page(atlas, scale); }

 private:
  bool finished() const {
    return game_.quit_requested() || (options_.frames && frames_run_ >= *options_.frames);
  }
  // The clock stands still while the window waits; the game counts only
  // the time its frames keep it busy.
  void waiting(bool on) {
    if (!options_.clock) return;
    if (on)
      options_.clock->stop();
    else
      options_.clock->resume();
  }
  // Waiting in the loop itself: in a browser the page calls each pass at its
  // display's rate, and a wait there would only stall the page.
  static void idle(Uint32 ms) {
#if !defined(__EMSCRIPTEN__)
    SDL_Delay(ms);
#else
    (void)ms;
#endif
  }

  FrameSource& game_;
  WindowOptions options_;
  SdlSession sdl_;  // declared before every SDL object, so it stops after them
  std::unique_ptr<InputScriptWriter> recording_;
  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<SdlFrameRenderer> painter_;
  std::unique_ptr<SdlInputFeeder> feeder_;
  FixedStep step_{SDL_GetPerformanceFrequency()};
  std::uint64_t last_ = 0;
  long frames_run_ = 0;
  bool gamepads_started_ = false;
  bool away_ = false;  // in the background: no frames run until the game is back
};

bool SdlWindowLoop::open(const SpriteBank& bank, const std::filesystem::path& data_dir) {
  if (!sdl_.ok) {
    std::cerr << "hopland: cannot start SDL: " << SDL_GetError() << '\n';
    return false;
  }
  if (options_.record) {
    recording_ = std::make_unique<InputScriptWriter>(*options_.record);
    if (!recording_->ok()) {
      std::cerr << "hopland: " << options_.record->string() << ": cannot be written\n";
      return false;
    }
  }

  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_.reset(SDL_CreateWindow("Hopland", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 std::max(options_.width, 64), std::max(options_.height, 64),
                                 flags));
  if (!window_) {
    std::cerr << "hopland: cannot open the window: " << SDL_GetError() << '\n';
    return false;
  }
  renderer_ = make_renderer(window_.get());
#if defined(__EMSCRIPTEN__)
  // A page without WebGL draws in software into a picture of the canvas's
  // size in CSS pixels, which SDL puts at the top-left corner of a canvas of
  // the device's pixels: the game would fill only that corner, and fingers
  // would miss what they see. Without high DPI the canvas's pixels are CSS
  // pixels, and the browser scales the picture up to the page.
  if (renderer_ && draws_in_software(renderer_.get()) && (flags & SDL_WINDOW_ALLOW_HIGHDPI)) {
    renderer_.reset();
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    window_.reset();  // its going empties the canvas: before the new one is made
    window_.reset(SDL_CreateWindow("Hopland", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   flags & ~SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
      std::cerr << "hopland: cannot open the window: " << SDL_GetError() << '\n';
      return false;
    }
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
#endif
  if (!renderer_) {
    std::cerr << "hopland: cannot draw in the window: " << SDL_GetError() << '\n';
    return false;
  }
  painter_ = std::make_unique<SdlFrameRenderer>(renderer_.get(), bank, data_dir);
  feeder_ = std::make_unique<SdlInputFeeder>(game_, recording_.get());
#if defined(__IPHONEOS__)
  // iOS wants its answer before the event returns: a watch hears it at once,
  // on the main thread, between the loop's passes.
  SDL_AddEventWatch(
      [](void* source, SDL_Event* ev) {
        if (ev->type == SDL_APP_WILLENTERBACKGROUND)
          static_cast<FrameSource*>(source)->app_will_enter_background();
        return 0;
      },
      &game_);
#endif
  // The first frame is due at once: the first picture waits for no frame's time.
  last_ =
      SDL_GetPerformanceCounter() - SDL_GetPerformanceFrequency() / std::max(game_.room_speed(), 1);
  return true;
}

void SdlWindowLoop::start_gamepads() {
  gamepads_started_ = true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::cerr << "hopland: no gamepads (" << SDL_GetError() << ")\n";
    return;
  }
  std::error_code ec;
  if (!options_.mapping_file.empty() && std::filesystem::exists(options_.mapping_file, ec) &&
      SDL_GameControllerAddMappingsFromFile(options_.mapping_file.string().c_str()) < 0)
    std::cerr << "hopland: " << options_.mapping_file.string()
              << ": cannot read the gamepad mappings: " << SDL_GetError() << '\n';
}

void SdlWindowLoop::leave() {
  if (away_) return;
  away_ = true;
  game_.app_will_enter_background();
}

void SdlWindowLoop::come_back() {
  if (!away_) return;
  away_ = false;
  last_ = SDL_GetPerformanceCounter();  // no burst of frames to catch up
  game_.app_did_enter_foreground();
}

bool SdlWindowLoop::pass() {
  if (finished()) return false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) return false;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
    if (e.type == SDL_APP_WILLENTERBACKGROUND) {
#if defined(__IPHONEOS__)
      away_ = true;  // the watch has told the game already
#else
      leave();
#endif
      continue;
    }
    if (e.type == SDL_APP_DIDENTERFOREGROUND) {
      come_back();
      continue;
    }
    if (e.type == SDL_KEYDOWN && !e.key.repeat && is_fullscreen_toggle(e.key)) {
      toggle_fullscreen(window_.get());
      continue;
    }
    if (e.type == SDL_RENDER_DEVICE_RESET || e.type == SDL_RENDER_TARGETS_RESET)
      painter_->drop_textures();
    // A resized (or shown again) window may have a picture made anew.
    if (e.type == SDL_WINDOWEVENT) painter_->forget_picture();
    feeder_->handle(e, pointer_mapping(window_.get(), game_.frame()));
  }

  if (away_) {
    idle(10);
    return true;
  }
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const int due = step_.frames_due(now - last_, game_.room_speed());
  last_ = now;
  for (int i = 0; i < due && !finished(); ++i) {
    if (options_.before_frame) options_.before_frame(frames_run_);
    game_.advance_frame();
    ++frames_run_;
  }
  if (game_.quit_requested()) return false;

  // Only after logic has run is there a new picture; the vsync'd present
  // then paces the loop, and without one it sleeps until the next frame is
  // due (waking every millisecond would cost more than drawing). The sleep
  // is rounded up to the next whole millisecond: rounded down it would end
  // just short of the frame and take a second one to reach it, and the
  // frame's late start is counted, not lost.
  const bool fresh = due > 0 && painter_->render(game_.frame());
  // The time a frame spent loading art is not made up for afterwards with
  // frames run unseen: the game waits for its pictures instead.
  if (fresh && painter_->loaded_art()) last_ = SDL_GetPerformanceCounter();
  waiting(true);
  if (fresh) {
    SDL_RenderPresent(renderer_.get());
  } else {
    const std::uint64_t hz = SDL_GetPerformanceFrequency();
    idle(static_cast<Uint32>(std::max<std::uint64_t>(
        1, (step_.ticks_until_due(game_.room_speed()) * 1000 + hz - 1) / hz)));
  }
  waiting(false);
  if (fresh && !gamepads_started_) start_gamepads();
  return !finished();
}

}  // namespace

DisplayStartEnvironment::DisplayStartEnvironment() {
#if defined(__linux__) && !defined(__ANDROID__)
  // The game takes no typed text, only keys: the X input method's compose
  // table (thousands of lines of the locale's, parsed as the display starts)
  // would never be used.
  compose_set_ = !getenv("XCOMPOSEFILE") && setenv("XCOMPOSEFILE", "/dev/null", 0) == 0;
  // With no desktop bus named, SDL's start would fork a program to launch
  // one; there is then no desktop on it to talk to (no screensaver to hold
  // off, no input method).
  bus_set_ = !getenv("DBUS_SESSION_BUS_ADDRESS") &&
             setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0) == 0;
#endif
}

DisplayStartEnvironment::~DisplayStartEnvironment() {
#if defined(__linux__) && !defined(__ANDROID__)
  // What the game starts later (a browser for a link) gets the user's own.
  if (compose_set_) unsetenv("XCOMPOSEFILE");
  if (bus_set_) unsetenv("DBUS_SESSION_BUS_ADDRESS");
#endif
}

void start_display_system() {
  set_hints();
  SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::unique_ptr<WindowLoop> open_window(FrameSource& game, const SpriteBank& bank,
                                        const std::filesystem::path& data_dir,
                                        WindowOptions options) {
  set_hints();
  auto loop = std::make_unique<SdlWindowLoop>(game, std::move(options));
  if (!loop->open(bank, data_dir)) return nullptr;
  return loop;
}

}  // namespace hopland
