#if defined(__EMSCRIPTEN__)
#include "app/browser_page.hpp"

#include <emscripten.h>

namespace hopland {

namespace {

struct Page {
  WindowLoop* loop = nullptr;
  std::function<int()> finish;
};

// The page's one running game: the browser's callbacks carry no object.
Page& page() {
  static Page the_page;
  return the_page;
}

void keep_saves() {
  EM_ASM({ if (Module.hoplandKeepSaves) Module.hoplandKeepSaves(); });
}

void page_pass(void*) {
  Page& p = page();
  if (!p.loop || p.loop->pass()) return;
  emscripten_cancel_main_loop();
  p.loop = nullptr;
  const int status = p.finish ? p.finish() : 0;
  keep_saves();
  EM_ASM({ if (Module.hoplandFinished) Module.hoplandFinished($0); }, status);
}

}  // namespace

void run_on_page(WindowLoop& loop, std::function<int()> finish) {
  page() = Page{&loop, std::move(finish)};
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
#endif
