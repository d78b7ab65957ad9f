#if defined(__EMSCRIPTEN__)
#include "app/browser_page.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "app/dump.hpp"

namespace hopland {

namespace {

struct Page {
  WindowLoop* loop = nullptr;
  const Game* game = nullptr;
  bool shown_first_frame = false;
  std::function<void()> arrived;
  std::function<void()> failed;
  std::function<int()> finish;
};

// The page's one running game: the browser's callbacks carry no object.
Page& page() {
  static Page the_page;
  return the_page;
}

void keep_saves() {
  EM_ASM({
    if (Module.hoplandKeepSaves) Module.hoplandKeepSaves();
  });
}

void page_pass(void*) {
  Page& p = page();
  if (!p.loop) return;
  const bool going = p.loop->pass();
  if (!p.shown_first_frame && p.loop->frames_run() > 0) {
    p.shown_first_frame = true;
    EM_ASM({
      if (Module.hoplandFirstFrame) Module.hoplandFirstFrame();
    });
  }
  if (going) return;
  emscripten_cancel_main_loop();
  p.loop = nullptr;
  p.game = nullptr;
  const int status = p.finish ? p.finish() : 0;
  keep_saves();
  EM_ASM(
      {
        if (Module.hoplandFinished) Module.hoplandFinished($0);
      },
      status);
}

}  // namespace

bool page_warms_rooms() {
  return EM_ASM_INT({ return window.location.hash == '#cold' ? 0 : 1; }) != 0;
}

void page_canvas_size(int& width, int& height) {
  double w = 0, h = 0;
  if (emscripten_get_element_css_size("#canvas", &w, &h) != EMSCRIPTEN_RESULT_SUCCESS || w < 1 ||
      h < 1)
    return;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
}

void run_on_page(WindowLoop& loop, const Game& game, std::function<void()> arrived,
                 std::function<void()> failed, std::function<int()> finish) {
  page() = Page{&loop, &game, false, std::move(arrived), std::move(failed), std::move(finish)};
  // 0: at the display's rate; false: main returns, and nothing on its stack is needed.
  emscripten_set_main_loop_arg(page_pass, nullptr, 0, false);
}

}  // namespace hopland

// Called by the page's script on visibilitychange and pagehide.
extern "C" EMSCRIPTEN_KEEPALIVE void hopland_page_hidden() {
  if (hopland::page().loop) hopland::page().loop->leave();
  hopland::keep_saves();
}

extern "C" EMSCRIPTEN_KEEPALIVE void hopland_page_shown() {
  if (hopland::page().loop) hopland::page().loop->come_back();
}

// Called by the page's script when one of its data packages has landed.
extern "C" EMSCRIPTEN_KEEPALIVE void hopland_page_arrived() {
  if (hopland::page().arrived) hopland::page().arrived();
}

// Called by the page's script when a package has not come after a few tries.
extern "C" EMSCRIPTEN_KEEPALIVE void hopland_page_failed() {
  if (hopland::page().failed) hopland::page().failed();
}

// The room the game waits for, or "" when it waits for none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* hopland_page_waiting() {
  static std::string room;
  const hopland::Page& p = hopland::page();
  room = p.game && p.game->waiting_for() ? *p.game->waiting_for() : "";
  return room.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE long hopland_page_frames() {
  return hopland::page().loop ? hopland::page().loop->frames_run() : -1;
}

// The last frame as the headless runner's dump shows it, with only the
// instances of type `only` (all of them when it is empty).
extern "C" EMSCRIPTEN_KEEPALIVE const char* hopland_page_dump(const char* only) {
  static std::string text;
  const hopland::Page& p = hopland::page();
  if (!p.game) return "";
  const std::string type = only ? only : "";
  text = hopland::dump_frame(*p.game, {}, {}, type.empty() ? nullptr : &type).dump();
  return text.c_str();
}
#endif
