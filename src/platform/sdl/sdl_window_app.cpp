#include "platform/sdl/sdl_window_app.hpp"

#include <SDL.h>

#include <algorithm>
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

// SDL is started once for the window and stopped on every way out.
struct SdlSession {
  bool ok = false;
  SdlSession() { ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) == 0; }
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

int run_window(FrameSource& game, const SpriteBank& bank, const std::filesystem::path& data_dir,
               const WindowOptions& options) {
  // A finger is a pointer of its own; SDL's mouse copy of it (and the touch
  // copy of the mouse) would count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Android: the loop keeps its thread in the background, so it hears it is
  // leaving, pauses and writes the save (it then runs no frames).
  SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
  SdlSession sdl;
  if (!sdl.ok) {
    std::cerr << "hopland: cannot start SDL: " << SDL_GetError() << '\n';
    return 1;
  }
  std::error_code ec;
  if (!options.mapping_file.empty() && std::filesystem::exists(options.mapping_file, ec) &&
      SDL_GameControllerAddMappingsFromFile(options.mapping_file.string().c_str()) < 0)
    std::cerr << "hopland: " << options.mapping_file.string()
              << ": cannot read the gamepad mappings: " << SDL_GetError() << '\n';

  std::unique_ptr<InputScriptWriter> recording;
  if (options.record) {
    recording = std::make_unique<InputScriptWriter>(*options.record);
    if (!recording->ok()) {
      std::cerr << "hopland: " << options.record->string() << ": cannot be written\n";
      return 1;
    }
  }

  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  WindowPtr window(SDL_CreateWindow("Hopland", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(options.width, 64), std::max(options.height, 64),
                                    flags));
  if (!window) {
    std::cerr << "hopland: cannot open the window: " << SDL_GetError() << '\n';
    return 1;
  }
  RendererPtr renderer = make_renderer(window.get());
  if (!renderer) {
    std::cerr << "hopland: cannot draw in the window: " << SDL_GetError() << '\n';
    return 1;
  }
  SdlFrameRenderer painter(renderer.get(), bank, data_dir);
  SdlInputFeeder feeder(game, recording.get());

  // The clock stands still while the window waits; the game counts only
  // the time its frames keep it busy.
  auto waiting = [&](bool on) {
    if (!options.clock) return;
    if (on)
      options.clock->stop();
    else
      options.clock->resume();
  };
  FixedStep step(SDL_GetPerformanceFrequency());
  std::uint64_t last = SDL_GetPerformanceCounter();
  long frames_run = 0;
  auto finished = [&] {
    return game.quit_requested() || (options.frames && frames_run >= *options.frames);
  };
  bool away = false;  // in the background: no frames run until the game is back
#if defined(__IPHONEOS__)
  // iOS wants its answer before the event returns: a watch hears it at once,
  // on the main thread, between the loop's frames.
  SDL_AddEventWatch(
      [](void* source, SDL_Event* ev) {
        if (ev->type == SDL_APP_WILLENTERBACKGROUND)
          static_cast<FrameSource*>(source)->app_will_enter_background();
        return 0;
      },
      &game);
#endif
  while (!finished()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) return 0;
      if (e.type == SDL_APP_WILLENTERBACKGROUND) {
#if !defined(__IPHONEOS__)
        game.app_will_enter_background();
#endif
        away = true;
        continue;
      }
      if (e.type == SDL_APP_DIDENTERFOREGROUND) {
        away = false;
        last = SDL_GetPerformanceCounter();  // no burst of frames to catch up
        game.app_did_enter_foreground();
        continue;
      }
      if (e.type == SDL_KEYDOWN && !e.key.repeat && is_fullscreen_toggle(e.key)) {
        toggle_fullscreen(window.get());
        continue;
      }
      if (e.type == SDL_RENDER_DEVICE_RESET || e.type == SDL_RENDER_TARGETS_RESET)
        painter.drop_textures();
      feeder.handle(e, pointer_mapping(window.get(), game.frame()));
    }

    if (away) {
      SDL_Delay(10);
      continue;
    }
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const int due = step.frames_due(now - last, game.room_speed());
    last = now;
    for (int i = 0; i < due && !finished(); ++i) {
      if (options.before_frame) options.before_frame(frames_run);
      game.advance_frame();
      ++frames_run;
    }
    if (game.quit_requested()) break;

    // Only after logic has run is there a new picture; the vsync'd present
    // then paces the loop, and without one a short sleep keeps it idle.
    const bool fresh = due > 0 && painter.render(game.frame());
    // The time a frame spent loading art is not made up for afterwards with
    // frames run unseen: the game waits for its pictures instead.
    if (fresh && painter.loaded_art()) last = SDL_GetPerformanceCounter();
    waiting(true);
    if (fresh)
      SDL_RenderPresent(renderer.get());
    else
      SDL_Delay(1);
    waiting(false);
  }
  return 0;
}

}  // namespace hopland
