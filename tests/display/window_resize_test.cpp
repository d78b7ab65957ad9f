// A window resized in the middle of a level: the picture follows the window
// (smaller, of another shape, larger), and the HUD, the pause icon and the
// on-screen controls are still drawn where the game placed them and still
// answer a finger there.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "display_game.hpp"
#include "platform/sdl/letterbox.hpp"
#include "platform/window_app.hpp"
#include "player/touch_controls.hpp"
#include "results/pause_icon.hpp"

namespace hopland::test {
namespace {

// SDL's window-less driver, for this test only.
class DummyVideo {
 public:
  DummyVideo() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
  ~DummyVideo() { unsetenv("SDL_VIDEODRIVER"); }
  DummyVideo(const DummyVideo&) = delete;
  DummyVideo& operator=(const DummyVideo&) = delete;
};

// The loop's one window (the dummy driver numbers them from 1 in each start).
SDL_Window* the_window() {
  for (Uint32 id = 1; id < 64; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

// Where the window's picture shows the screen layer: the port, as large as
// fits and centred, in the picture's pixels.
struct Shown {
  SDL_Surface* picture = nullptr;
  Letterbox box;
  double view_w = 0, view_h = 0;

  [[nodiscard]] double px(double units) const { return box.x + units * box.w / view_w; }
  [[nodiscard]] double py(double units) const { return box.y + units * box.h / view_h; }
};

Shown shown(SDL_Window* window, const Frame& frame) {
  Shown s;
  s.picture = SDL_GetWindowSurface(window);
  if (!s.picture) return s;
  s.box = fit_letterbox(frame.port_w, frame.port_h, s.picture->w, s.picture->h);
  s.view_w = frame.view.width();
  s.view_h = frame.view.height();
  return s;
}

// The share of a box's pixels (its middle and half sizes in screen-layer
// units) that are white, and that are the yellow of a held button.
struct Shares {
  double white = 0, yellow = 0;
};
Shares shares(const Shown& at, double cx, double cy, double rx, double ry) {
  Shares s;
  const SDL_Surface* pic = at.picture;
  if (!pic || pic->format->BytesPerPixel != 4) return s;
  int n = 0, white = 0, yellow = 0;
  const int y0 = std::max(0, static_cast<int>(at.py(cy - ry)));
  const int y1 = std::min(pic->h, static_cast<int>(at.py(cy + ry)));
  const int x0 = std::max(0, static_cast<int>(at.px(cx - rx)));
  const int x1 = std::min(pic->w, static_cast<int>(at.px(cx + rx)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const auto* row = static_cast<const std::uint8_t*>(pic->pixels) +
                        static_cast<std::ptrdiff_t>(y) * pic->pitch;
      Uint8 r = 0, g = 0, b = 0;
      SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], pic->format, &r, &g, &b);
      ++n;
      if (r > 230 && g > 230 && b > 230) ++white;
      if (r > 200 && g > 150 && b < 110) ++yellow;
    }
  if (n > 0) s = {static_cast<double>(white) / n, static_cast<double>(yellow) / n};
  return s;
}

void push_finger(Uint32 type, double x, double y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = 7;
  e.tfinger.x = static_cast<float>(x);
  e.tfinger.y = static_cast<float>(y);
  SDL_PushEvent(&e);
}

TEST(WindowResize, TheHudAndTheControlsFollowTheWindowAndAnswerFingers) {
  DummyVideo video;
  DisplayGame g({"android", 2400, 1080});
  ASSERT_TRUE(g.start("Tutorial2"));
  WindowOptions options;
  options.width = 1200;
  options.height = 540;
  auto loop = open_window(g.game(), g.game().sprites(), g.data_dir(), options);
  ASSERT_NE(loop, nullptr);
  SDL_Window* window = the_window();
  ASSERT_NE(window, nullptr);
  const auto player_x = [&] { return g.room().first(Kind::Player)->x; };
  const auto run = [&](long frames) {
    const long until = loop->frames_run() + frames;
    while (loop->frames_run() < until) ASSERT_TRUE(loop->pass());
  };
  run(30);

  // As the window first opens, then the same shape smaller, a squarer
  // window (bars above and below), a wider one (bars at the sides), and
  // the display's own size.
  const struct {
    int w, h;
  } sizes[] = {{1200, 540}, {900, 405}, {800, 700}, {1400, 400}, {2400, 1080}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    SDL_SetWindowSize(window, size.w, size.h);
    run(5);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    ASSERT_EQ(w, size.w);
    ASSERT_EQ(h, size.h);

    auto* right = g.first_of<ButtonRight>();
    auto* left = g.first_of<ButtonLeft>();
    auto* pause = g.first_of<Pause>();
    ASSERT_TRUE(right && left && pause);
    Shown at = shown(window, g.game().frame());
    ASSERT_NE(at.picture, nullptr);
    ASSERT_EQ(at.picture->w, size.w) << "the picture follows the window";
    // A finger on the right button's middle, where the window shows it.
    const double fx = at.px(right->sx) / at.picture->w;
    const double fy = at.py(right->sy) / at.picture->h;
    const double x_before = player_x();
    push_finger(SDL_FINGERDOWN, fx, fy);
    run(8);
    EXPECT_TRUE(g.input().held(Key::Right));
    EXPECT_GT(player_x(), x_before) << "the finger walks the player";

    at = shown(window, g.game().frame());
    const Shares held = shares(at, right->sx, right->sy, 15, 15);
    const Shares other = shares(at, left->sx, left->sy, 15, 15);
    const Shares icon = shares(at, pause->sx, pause->sy, 12, 12);
    const Shares hud = shares(at, at.view_w / 2, 16, 50, 12);
    EXPECT_GT(held.yellow, 0.25) << "the held button is lit where it stands";
    EXPECT_GT(held.white, 0.1) << "its arrow";
    EXPECT_LT(other.yellow, 0.05);
    EXPECT_GT(other.white, 0.1) << "the left button's arrow";
    EXPECT_GT(icon.white, 0.1) << "the pause icon";
    EXPECT_GT(hud.white, 0.08) << "the HUD's score";

    push_finger(SDL_FINGERUP, fx, fy);
    run(2);
    EXPECT_FALSE(g.input().held(Key::Right));
  }
}

}  // namespace
}  // namespace hopland::test
